/*
 * Solves each arm as two bones of fixed length. `Solve` first takes back its own last result, then
 * bends shoulder and elbow towards the weighted target, turns the hand, and records the local
 * rotations for the next undo. Only rotations change, so bone lengths stay as they are.
 */
#include "engine/animation/arm_ik.h"

#include <algorithm>
#include <cmath>

namespace nightlark {
namespace {

/// Turns a joint by the least that points `tip` at `target`.
void Aim(Object& joint, const Object& tip, Vec3 target) {
    const Vec3 from = Normalized(tip.Position() - joint.Position());
    const Vec3 to = Normalized(target - joint.Position());
    // The turn is in world space, so it multiplies from the left. `tip` must hang below `joint` to
    // be carried along.
    joint.SetRotation(Quat(from, to) * joint.Rotation());
}

// The direction of the part of `vector` at right angles to `axis`, which must have length 1: (3,
// 4, 0) across (1, 0, 0) gives (0, 1, 0).
Vec3 Across(Vec3 vector, Vec3 axis) {
    return Normalized(vector - axis * glm::dot(vector, axis));
}

}  // namespace

void ArmIk::Arm::Describe(Fields& fields) {
    fields.Required("shoulder", _joints[0]);
    fields.Required("elbow", _joints[1]);
    fields.Required("hand", _joints[2]);
    fields.Required("goal", _goal);
    fields.Optional("bendGoal", _bendGoal);
    fields.Optional("positionWeight", positionWeight);
    fields.Optional("rotationWeight", rotationWeight);
    fields.Optional("bendWeight", bendWeight);
}

void ArmIk::Arm::Solve() {
    if (!_goal || !_joints[2]) {
        return;
    }
    UndoLastSolution();
    Object& hand = *_joints[2];
    // Taken before `Reach`, whose turning of the parents would carry the hand along.
    const Quat handRotation = hand.Rotation();
    Reach(Lerp(hand.Position(), _goal->Position(), Clamp01(positionWeight)));
    hand.SetRotation(Lerp(handRotation, _goal->Rotation(), Clamp01(rotationWeight)));
    std::ranges::transform(_joints, _solved.begin(),
                           [](auto& joint) { return joint->LocalRotation(); });
}

void ArmIk::Arm::UndoLastSolution() {
    // Where nothing has posed a joint since, half a weight would creep all the way to the goal.
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        // An unchanged rotation is still the last solution. Kept as input, a weight of 0.5 would
        // cover 0.5, then 0.75, then 0.875 of the way.
        if (_joints[i]->LocalRotation() == _solved[i]) {
            _joints[i]->SetLocalRotation(_unsolved[i]);
        }
        _unsolved[i] = _joints[i]->LocalRotation();
    }
}

void ArmIk::Arm::Reach(Vec3 target) const {
    Object& shoulder = *_joints[0];
    Object& elbow = *_joints[1];
    const Object& hand = *_joints[2];
    const Vec3 origin = shoulder.Position();
    const float upper = glm::distance(origin, elbow.Position());
    const float lower = glm::distance(elbow.Position(), hand.Position());
    const float reach = std::min(glm::distance(origin, target), upper + lower);
    // Too near the shoulder there is no direction to aim in, and `along` would divide by almost
    // nothing.
    if (reach < 1e-4f) {
        return;
    }

    const Vec3 axis = Normalized(target - origin);
    Vec3 bend = Across(elbow.Position() - origin, axis);
    if (_bendGoal) {
        bend = Normalized(
            Lerp(bend, Across(_bendGoal->Position() - origin, axis), Clamp01(bendWeight)));
    }
    if (bend == Vec3(0)) {
        bend = LookRotation(axis) * -WorldUp;
    }
    // The elbow lies on the circle where the two bones' spheres meet.
    const float along =
        std::clamp((reach * reach + upper * upper - lower * lower) / (2 * reach), -upper, upper);
    // With bones of 3 and 4 and a reach of 5, `along` is 1.8 and the elbow stands 2.4 off the
    // axis. The shoulder goes first because it moves the elbow.
    Aim(shoulder, elbow, origin + axis * along + bend * std::sqrt(upper * upper - along * along));
    Aim(elbow, hand, target);
}

}  // namespace nightlark
