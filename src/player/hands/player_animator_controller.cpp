/*
 * Plays a clip by putting it in place of a placeholder clip, one placeholder and one animator
 * layer for each `Hand` value. The animator's events come back through `OnAnimationEvent`, which
 * passes them to the current listener and then to the callbacks with a matching name. There is one
 * listener and one callback list for all hands, so they belong to the clip that was played last.
 */
#include "player/hands/player_animator_controller.h"

namespace nightlark {
namespace {

using Hand = HandsAnimationSettings::Hand;

int LayerOf(Hand hand) {
    constexpr int RightHandLayer = 2;  // the left hand's and that of both follow
    return RightHandLayer + static_cast<int>(hand);
}

}  // namespace

void PlayerAnimatorController::Describe(Fields& fields) {
    fields.Required("anim", _anim);
    fields.Optional("rhClipName", _rhClipName);
    fields.Optional("lhClipName", _lhClipName);
    fields.Optional("bhClipName", _bhClipName);
}

void PlayerAnimatorController::Start() {
    // Has to happen before the first `PlayClip`: the list starts out empty, and `Set` ignores
    // names that it lacks.
    _clipOverrides = ClipOverrideList(*_anim);
    Listen(_anim->EventReached, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
}

void PlayerAnimatorController::PlayClip(const AnimationClip* clip, Hand hand, float speed,
                                        IAnimationEventListener* listener,
                                        std::vector<Callback> newCallbacks) {
    // The slot name serves twice, as the placeholder's name in the override list and as the name
    // given to `Play`.
    const std::string& slot = hand == Hand::Right  ? _rhClipName
                              : hand == Hand::Left ? _lhClipName
                                                   : _bhClipName;
    _clipOverrides.Set(slot, clip);
    // `Set` edits this object's own list, so the animator learns of the new clip here, before it
    // is told to play the slot.
    _clipOverrides.ApplyTo(*_anim);
    _anim->SetLayerWeight(LayerOf(hand), 1);
    _anim->Play(slot, LayerOf(hand), 0);
    _anim->SetFloat("AnimationSpeed", speed);
    _listener = listener;
    _callbacks = std::move(newCallbacks);
}

// Lowers the layer weights and nothing else: the listener and the callbacks stay until the next
// `PlayClip`.
void PlayerAnimatorController::ResetHands() {
    for (const Hand hand : {Hand::Right, Hand::Left, Hand::Both}) {
        _anim->SetLayerWeight(LayerOf(hand), 0);
    }
}

void PlayerAnimatorController::AddCallback(std::string name, std::function<void()> callback) {
    _callbacks.push_back({std::move(name), std::move(callback)});
}

void PlayerAnimatorController::OnAnimationEvent(const AnimationEvent& event) {
    if (_listener) {
        _listener->OnAnimationEvent(event);
    }
    // A callback may play the next clip, which replaces the list.
    for (const Callback& entry : std::vector(_callbacks)) {
        if (entry.name == event.text) {
            entry.callback();
        }
    }
}

}  // namespace nightlark
