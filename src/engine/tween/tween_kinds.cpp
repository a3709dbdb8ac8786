// The ready-made tweens of values and objects.
#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace nightlark {
namespace {

/// Offsets from the resting value: it starts and ends at zero, and swings to and fro in between.
std::vector<Vec3> PlanSwings(const Shake& shake) {
    // At least two steps, so that one real swing lies between the zero ends and TweenShake can
    // take two from the size. The fraction is cut off: 0.35 seconds at 12 a second is 4.2, which
    // gives 4 steps and 5 offsets.
    const int count = std::max(2, static_cast<int>(shake.duration * shake.vibrato));
    Random& random = GameRandom();
    float heading = random.Range(0, 360);
    std::vector<Vec3> swings(count + 1);
    for (int i = 1; i < count; ++i) {
        // Half a turn sends each swing roughly back across the centre, and the random part keeps
        // it from retracing one line.
        heading += 180 + random.Range(-shake.randomness, shake.randomness);
        // With no strength along z the tilt stays zero, which keeps the offsets in the XY plane.
        const float depth = shake.strength.z == 0 ? 0 : random.Range(-1, 1) * shake.randomness;
        // With 4 steps the three swings get 1, 0.75 and 0.5 of the strength.
        const float fade = 1 - static_cast<float>(i - 1) / count;
        swings[i] = FromEuler({0, depth, heading}) * WorldRight * shake.strength * fade;
    }
    return swings;
}

}  // namespace

Tween TweenValue(Referent& target, float from, float to, float duration,
                 std::function<void(float)> set) {
    return TweenProperty(
        target, [from] { return from; }, std::move(set), to, duration);
}

// The empty begin leaves nothing to apply, so this is a bare wait. If the target dies first, the
// callback never runs.
Tween DelayedCall(Referent& target, float delay, std::function<void()> callback) {
    return StartTween(target, delay, {}).OnComplete(std::move(callback));
}

Tween TweenPosition(Object& object, Vec3 goal, float duration) {
    return TweenProperty(object, std::bind_front(&Object::Position, &object),
                         std::bind_front(&Object::SetPosition, &object), goal, duration);
}

Tween TweenLocalY(Object& object, float goal, float duration) {
    const auto get = [&object] { return object.LocalPosition().y; };
    const auto set = [&object](float y) {
        // x and z are read anew at each step, so something else may move them meanwhile.
        object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
    };
    return TweenProperty(object, get, set, goal, duration);
}

Tween TweenScale(Object& object, Vec3 goal, float duration) {
    return TweenProperty(object, std::bind_front(&Object::LocalScale, &object),
                         std::bind_front(&Object::SetLocalScale, &object), goal, duration);
}

Tween TweenLocalRotation(Object& object, Quat goal, float duration) {
    return StartTween(object, duration, [&object, goal] {
        return [&object, goal, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(glm::normalize(glm::slerp(from, goal, t)));
        };
    });
}

// Scales the angles instead of blending two poses, so 720 degrees at half progress is one full
// turn. The turn is multiplied on the right of the start rotation for the object's own axes, on
// the left for the world's.
Tween TweenTurn(Object& object, Vec3 degrees, Axes axes, float duration) {
    return StartTween(object, duration, [&object, degrees, axes] {
        const Quat from = axes == Axes::Local ? object.LocalRotation() : object.Rotation();
        return [&object, degrees, axes, from](float t) {
            if (axes == Axes::Local) {
                object.SetLocalRotation(from * FromEuler(degrees * t));
            } else {
                object.SetRotation(FromEuler(degrees * t) * from);
            }
        };
    });
}

Tween TweenShake(Referent& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 Shake shake) {
    const auto begin = [get = std::move(get), set = std::move(set), shake] {
        return [set, rest = get(), swings = PlanSwings(shake)](float t) {
            // With 5 offsets, a progress of 0.6 gives 2.4: the step from offset 2 to offset 3,
            // eased to 0.64 of the way. At progress 1 the index 4 is capped to 3 and that step is
            // complete, which lands on the resting value.
            const float along = Clamp01(t) * static_cast<float>(swings.size() - 1);
            const auto swing = std::min(static_cast<std::size_t>(along), swings.size() - 2);
            const float within = Evaluate(Ease::OutQuad, along - static_cast<float>(swing));
            set(rest + Lerp(swings[swing], swings[swing + 1], within));
        };
    };
    // Linear as a whole, so that the steps last equally long; each one is eased out by itself.
    return StartTween(target, shake.duration, begin).SetEase(Ease::Linear);
}

Tween TweenShakePosition(Object& object, Shake shake) {
    return TweenShake(object, std::bind_front(&Object::LocalPosition, &object),
                      std::bind_front(&Object::SetLocalPosition, &object), shake);
}

}  // namespace nightlark
