/*
 * Requests either start a clip at once through PlayClip or fill a queue that Update drains.
 * PlayClip moves on to the next of three animator slots, overrides its clip and selects its state.
 * The watchers found in OnEnable report which state has really been entered, and Update waits for
 * that entry before it takes the next queued clip.
 */
#include "player/kit/clip_slot_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/operations.h"

namespace nightlark::kit {
namespace {

constexpr float HandOverTime = 0.85f;  // of a clip's length

std::string ForSlot(std::string_view name, int slot) {
    return fmt::format("{}{}", name, slot);
}

}  // namespace

void ClipSlotAnimator::Describe(Fields& fields) {
    fields.Required("anim", _anim);
    fields.Optional("defaultClip", _defaultClip);
    fields.Optional("clips", _clips);
    fields.Optional("animations", _animations);
    fields.Optional("log", _log);
}

void ClipSlotAnimator::Offer(Operations& operations) {
    operations.Add("PlayNextClip", [this] { PlayNextClip(); });
    operations.Add("PlayNextAnim", [this] { PlayNextAnim(); });
}

void ClipSlotAnimator::OnEnable() {
    const std::vector<ClipStateWatcher*> watchers = _anim->Owner().FindAll<ClipStateWatcher>();
    for (int slot = 0; slot < std::ssize(_states); ++slot) {
        const std::string state = ForSlot("State", slot);
        const auto watcher = std::ranges::find(watchers, state, &ClipStateWatcher::State);
        if (watcher == watchers.end()) {
            _anim->Owner().Fail("expected a ClipStateWatcher of " + state);
        }
        _states[slot] = *watcher;
        ListenWhileEnabled((*watcher)->onEnter,
                           [this, slot](ClipStateWatcher&) { _enteredSlot = slot; });
    }
    // Counting from 0, a default clip goes to slot 1. The fresh override list has to be in place
    // before PlayClip writes to it.
    _enteredSlot = 0;
    _currentStateInd = 0;
    _clipOverrides = ClipOverrideList(*_anim);
    PlayClip(_defaultClip, false, 1, 0);
}

void ClipSlotAnimator::Update() {
    // Until the slot played last has been entered, the position still belongs to the clip before
    // it and could release the queue too early. An exit time of 0 lets the next clip start at
    // once; 0.85 holds it until the current one is 85% through.
    if (_queue.empty() || !CurrentState() || _enteredSlot != _currentStateInd ||
        std::abs(AnimationNormalizedTime()) < _exitTime) {
        return;
    }
    const QueuedClip next = _queue.front();
    _queue.pop_front();
    PlayClip(next.clip, false, next.speed, 0);
    _exitTime = HandOverTime;
}

void ClipSlotAnimator::Play(const AnimationClip* clip, bool instant, float speed) {
    if (clip) {
        _queue.clear();
        PlayClip(clip, instant, speed, 0);
    }
}

// Null empties the queue and lets the current clip run on. The direct Update saves waiting for the
// next one when the last slot has already been entered.
void ClipSlotAnimator::Play(const Animation* animation) {
    _queue = DefineTransitions(animation);
    _exitTime = 0;
    Update();
}

void ClipSlotAnimator::Play(const std::vector<const Animation*>& animations) {
    if (animations.empty()) {
        return;
    }
    _queue = DefineTransitions(animations.front());
    for (const Animation* animation : std::span(animations).subspan(1)) {
        if (animation) {
            _queue.push_back({animation->clip, animation->speed});
        }
    }
    _exitTime = 0;
}

void ClipSlotAnimator::PlayInstant(const Animation* animation) {
    if (animation && animation->clip) {
        Play(animation->clip, true, animation->speed);
    } else {
        Log::Error("animation.clip is null {}", animation ? animation->Name() : "null");
    }
}

void ClipSlotAnimator::PlayNextClip() {
    if (!_clips.empty()) {
        Play(_clips[_clipInd], false, 1);
        _clipInd = (_clipInd + 1) % _clips.size();
    }
}

void ClipSlotAnimator::PlayNextAnim() {
    if (!_animations.empty()) {
        Play(_animations[_animInd]);
        _animInd = (_animInd + 1) % _animations.size();
    }
}

// Apart from the log and the info text, a null clip changes nothing. `time` counts only for an
// instant start.
void ClipSlotAnimator::PlayClip(const AnimationClip* clip, bool instant, float speed, float time) {
    const std::string name(clip ? clip->Name() : "null");
    if (_log) {
        Log::Error("Play {} <- {}", name, _prevClip);
        Log::Error("Animator {}", Owner().Path());
    }
    _info = fmt::format("{} -> {} | {}", _prevClip, name, instant ? "True" : "False");
    if (!clip) {
        return;
    }
    _prevClip = name;
    // After slot 2 comes (2 + 1) % 3 = 0. The clip is overridden and applied before "State"
    // selects the slot, so the state is not entered with the clip of its last turn.
    const int slot = _currentStateInd = (_currentStateInd + 1) % static_cast<int>(_states.size());
    _clipOverrides.Set(ForSlot("Clip", slot) + "_0", clip);
    _currentClip = clip;
    _clipOverrides.ApplyTo(*_anim);
    _anim->SetInteger("State", slot);
    _anim->SetFloat(ForSlot("Blend", slot), 0);
    SetSpeed(speed);
    if (instant) {
        _anim->Play(ForSlot("State", slot), 0, time);
        _anim->Sample(*clip, time);
    }
}

void ClipSlotAnimator::SetSpeed(float speed) {
    _anim->SetFloat(ForSlot("Speed", _currentStateInd), speed);
}

// Only the first chain that holds the current clip counts. With chain A, B, C, current clip A and
// animation clip D, the queue is B, C, D, all at the animation's speed; without a match it is D
// alone.
ClipSlotAnimator::Queue ClipSlotAnimator::DefineTransitions(const Animation* animation) const {
    Queue queue;
    if (!animation) {
        return queue;
    }
    for (const Animation::TransitionSettings& chain : animation->transitions) {
        auto clip = std::ranges::find(chain.clips, _currentClip);
        if (clip != chain.clips.end()) {
            while (++clip != chain.clips.end()) {
                queue.push_back({*clip, animation->speed});
            }
            break;
        }
    }
    queue.push_back({animation->clip, animation->speed});
    return queue;
}

}  // namespace nightlark::kit
