/*
 * Play starts a clip and keeps a callback for its end; Update sends out changed weights, eases the
 * finger layer and watches for that end. The ways a clip can finish, by event, by running out, by
 * replacement or by failure, meet in CallFinished.
 */
#include "player/kit/hands_animations.h"

#include <cmath>

#include "player/body/controllable.h"

namespace nightlark::kit {
namespace {

constexpr int FingersLayer = 1;

void PushChanged(Vec3 weights, Vec3& previous, ArmIk::Arm& arm) {
    float* const targets[] = {&arm.positionWeight, &arm.rotationWeight, &arm.bendWeight};
    for (int i = 0; i < Vec3::length(); ++i) {
        // Only a changed weight is written, so a value that other code has set on the arm stays
        // until ours moves. From (0, 0, 1) to (0, 0.5, 1) just the rotation weight is written.
        if (std::exchange(previous[i], weights[i]) != weights[i]) {
            *targets[i] = weights[i];
        }
    }
}

}  // namespace

void HandsAnimations::Describe(Fields& fields) {
    fields.Required("anim", _anim);
    fields.Required("bipedIK", _bipedIK);
    fields.Optional("armsAnimator", _armsAnimator);
    fields.Optional("leftHandPosWeight", leftHandPosWeight);
    fields.Optional("leftHandRotWeight", leftHandRotWeight);
    fields.Optional("leftElbowWeight", leftElbowWeight);
    fields.Optional("rightHandPosWeight", rightHandPosWeight);
    fields.Optional("rightHandRotWeight", rightHandRotWeight);
    fields.Optional("rightElbowWeight", rightElbowWeight);
    fields.Optional("fingersLayerWeight", fingersLayerWeight);
}

void HandsAnimations::OnCreate() {
    Listen(_anim->EventReached, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
}

void HandsAnimations::Update() {
    PushChangedWeights();
    EaseFingers();

    const auto state = _currentState.lock();
    _info = state ? fmt::format("{}", state->NormalizedTime()) : "null";
    // A state that has gone while a clip still counts as playing is taken as its end. CallFinished
    // comes last because the callback may call Play, and Stop or the resets would then hit the new
    // clip.
    if (state ? state->NormalizedTime() >= 1 : _animationPlaying) {
        _anim->Stop();
        _currentState.reset();
        _animationPlaying = false;
        CallFinished();
    }
}

void HandsAnimations::Play(const AnimationClip* clip, float crossTime,
                           ClipPlayer::QueueMode queueMode, ClipPlayer::PlayMode playMode,
                           Finished onFinished) {
    // Has to run before _currentClip changes, so that the old callback gets the clip it was
    // waiting for.
    CallFinished();
    _currentClip = clip;
    _animationFinished = std::move(onFinished);
    try {
        if (!clip) {
            Owner().Fail("expected a clip to play");
        }
        const std::string name(clip->Name());
        if (!_anim->HasClip(name)) {
            _anim->AddClip(*clip, name);
        }
        _currentState = _anim->CrossFadeQueued(name, crossTime, queueMode, playMode);
        _animationPlaying = true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        CallFinished();
    }
}

void HandsAnimations::ResetIKWeights() {
    leftHandPosWeight = leftHandRotWeight = leftElbowWeight = 0;
    rightHandPosWeight = rightHandRotWeight = rightElbowWeight = 0;
    // Counting them all as changed also clears weights that someone else has set.
    _prevLeftWeights = _prevRightWeights = Weights(-1);
    PushChangedWeights();
}

// The event does not stop the clip; its end then finds no callback left to run.
void HandsAnimations::OnAnimationEvent(const AnimationEvent& event) {
    if (event.text == "Action") {
        CallFinished();
    }
}

void HandsAnimations::PushChangedWeights() {
    PushChanged({leftHandPosWeight, leftHandRotWeight, leftElbowWeight}, _prevLeftWeights,
                _bipedIK->left);
    PushChanged({rightHandPosWeight, rightHandRotWeight, rightElbowWeight}, _prevRightWeights,
                _bipedIK->right);
}

void HandsAnimations::EaseFingers() {
    if (!_armsAnimator) {
        return;
    }
    // A new target is eased from the animator's own weight, in case other code has moved it
    // meanwhile.
    if (std::exchange(_prevFingersLayerWeight, fingersLayerWeight) != fingersLayerWeight) {
        _actualFingerLayerWeight = _armsAnimator->LayerWeight(FingersLayer);
    }
    if (std::abs(_actualFingerLayerWeight - fingersLayerWeight) > 0.001f) {
        _actualFingerLayerWeight =
            Lerp(_actualFingerLayerWeight, fingersLayerWeight, EasingFactor());
        _armsAnimator->SetLayerWeight(FingersLayer, _actualFingerLayerWeight);
    }
}

// The callback is emptied before it is called, so one that calls Play, which comes back here, does
// not run twice.
void HandsAnimations::CallFinished() {
    if (const Finished finished = std::exchange(_animationFinished, {})) {
        finished(_currentClip);
    }
}

}  // namespace nightlark::kit
