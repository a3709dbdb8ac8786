/*
 * Plays one current clip, with at most one older clip fading out beneath it. `CrossFadeQueued`
 * adds a state to the queue and `BeginNext` makes the front one current. Each `Update` moves on if
 * the clip is done, advances time, poses the rig, and only then raises the events that were
 * passed.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

namespace nightlark {
namespace {

ClipSample SampleOf(const ClipState& state, float weight) {
    const float length = state.clip->Length();
    const float time = state.clip->IsLooping() ? std::fmod(state.time, length) : state.time;
    return {state.clip, time, weight};
}

}  // namespace

void ClipPlayer::OnCreate() {
    for (const AnimationClip* clip : _initialClips) {
        AddClip(*clip, std::string(clip->Name()));
    }
}

void ClipPlayer::AddClip(const AnimationClip& clip, const std::string& name) {
    if (!_rig) {
        _rig.emplace(Owner());
    }
    // Bound at once, so that a missing object shows up here and not in the middle of play.
    _rig->Bind(clip);
    _clips[name] = &clip;
}

std::weak_ptr<const ClipState> ClipPlayer::CrossFadeQueued(const std::string& name,
                                                           float fadeDuration, QueueMode queueMode,
                                                           PlayMode playMode) {
    if (!HasClip(name)) {
        return {};
    }
    const auto state = std::make_shared<ClipState>(
        ClipState{_clips[name], fadeDuration, 0, playMode == PlayMode::StopOthers});
    if (queueMode == QueueMode::Now) {
        _queue.clear();
    }
    _queue.push_back(state);
    if (queueMode == QueueMode::Now || !_current) {
        BeginNext();
    }
    return state;
}

void ClipPlayer::Stop() {
    _fading.reset();
    _current.reset();
    _queue.clear();
}

void ClipPlayer::Update() {
    // One length is enough for a looping clip too, so a queued clip ends the loop after its first
    // lap.
    if (_current && _current->NormalizedTime() >= 1 && !_queue.empty()) {
        BeginNext();
    }
    // A listener may stop or replace the clip.
    const std::shared_ptr<ClipState> state = _current;
    if (!state) {
        return;
    }
    const float from = std::exchange(state->time, state->time + Time::Delta());
    if (_fading) {
        _fading->time += Time::Delta();
    }
    Pose();

    const float length = state->clip->Length();
    for (const AnimationEvent& event : state->clip->Events()) {
        // Picks the first lap whose event is not before `from`. With a length of 1, an event at
        // 0.3 and a step from 2.5 to 3.4, `laps` is 3 and `due` is 3.3, so it fires.
        const float laps = state->clip->IsLooping() ? std::ceil((from - event.time) / length) : 0;
        const float due = event.time + laps * length;
        if (from <= due && due < state->time) {
            EventReached.Raise(event);
        }
    }
}

void ClipPlayer::BeginNext() {
    const bool fades = _current && !_queue.front()->stopsOthers;
    // A copy, so it can go on after its state is released. Starting another clip in mid-fade drops
    // the older one.
    _fading = fades ? std::optional(*_current) : std::nullopt;
    _current = _queue.front();
    _queue.pop_front();
}

void ClipPlayer::Pose() {
    // A fade of 0 seconds is never fading in, which also avoids dividing by it.
    const bool isFadingIn = _current->time < _current->fadeDuration;
    const float weight = isFadingIn ? _current->time / _current->fadeDuration : 1;
    std::vector<ClipSample> samples{SampleOf(*_current, weight)};
    if (_fading && isFadingIn) {
        samples.push_back(SampleOf(*_fading, 1 - weight));
    }
    _rig->Blend(samples);
    _rig->Apply();
}

}  // namespace nightlark
