/*
 * Runs a state machine for each layer of the controller and poses the objects from the result.
 * Advance goes layer by layer, taking a due transition, moving times and fades, raising events and
 * telling the behaviours; after that it blends the layers' clips and applies the pose. Handlers
 * and behaviours may call Play in the midst of this, so the steps compare a layer's switches count
 * to notice a changed state. _values and _layers keep the order of the controller's parameters and
 * layers, so they share its indices.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/internal/animation_module.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

using Controller = AnimatorController;

bool Holds(const Controller::Condition& condition, float value) {
    switch (condition.comparison) {
        case Controller::Comparison::Equal:
            return value == condition.value;
        case Controller::Comparison::NotEqual:
            return value != condition.value;
        case Controller::Comparison::Less:
            return value < condition.value;
        case Controller::Comparison::Greater:
            return value > condition.value;
    }
    return false;
}

/// A state without a clip still takes time, so that exit times work.
float LengthOf(const AnimationClip* clip) {
    return clip ? clip->Length() : 1;
}

float SecondsInto(const AnimationClip& clip, float normalizedTime) {
    // A loop wraps and other clips hold their last moment: at 2.25, a 2-second clip is at 0.5 s if
    // it loops, else at 2 s.
    return (clip.IsLooping() ? glm::fract(normalizedTime) : Clamp01(normalizedTime)) *
           clip.Length();
}

}  // namespace

float Animator::Mix::Length() const {
    return Lerp(LengthOf(first), LengthOf(second), secondWeight);
}

void Animator::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    for (const Controller::Parameter& parameter : _controller->Parameters()) {
        _values.push_back(parameter.initial);
    }
    for (const Controller::StateLayer& layer : _controller->Layers()) {
        // A layer starts in state 0, not yet entered, so its first AdvanceLayer tells
        // OnStateEnter.
        _layers.push_back({.weight = layer.weight});
    }
}

void Animator::OnBuilt() {
    _rig.emplace(Owner());
    for (const Controller::StateLayer& layer : _controller->Layers()) {
        for (const Controller::State& state : layer.states) {
            for (const Controller::Slot& slot : state.slots) {
                if (std::ranges::count(_overrides, slot.name, &ClipOverride::name) == 0) {
                    _overrides.push_back({slot.name});
                }
                if (slot.clip) {
                    _rig->Bind(*slot.clip);
                }
            }
        }
    }
}

void Animator::OnEnable() {
    const std::vector<StateBehaviour*> behaviours = Owner().FindAll<StateBehaviour>();
    _behaviours.assign(behaviours.begin(), behaviours.end());
    PerApplication<AnimationModule>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(PerApplication<AnimationModule>().animators, this);
}

void Animator::SetLayerWeight(int layer, float weight) {
    _layers[CheckedLayer(layer)].weight = Clamp01(weight);
}

void Animator::Play(AnimatorKey state, int layer, float normalizedTime) {
    const auto index = _controller->Layers()[CheckedLayer(layer)].FindState(state.id);
    if (!index) {
        Owner().Fail(fmt::format("layer {} of {} lacks a state that the code plays", layer,
                                 _controller->Path()));
    }
    SwitchState(layer, {.state = *index, .time = normalizedTime});
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Playback& current = _layers[CheckedLayer(layer)].current;
    return {.nameId = _controller->Layers()[layer].states[current.state].id,
            .layer = layer,
            .normalizedTime = current.time,
            .length = MixOf(layer, current).Length()};
}

bool Animator::IsInTransition(int layer) const {
    return !_layers[CheckedLayer(layer)].fading.empty();
}

void Animator::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
    for (const ClipOverride& wanted : overrides) {
        const auto entry = std::ranges::find(_overrides, wanted.name, &ClipOverride::name);
        if (entry != _overrides.end()) {
            entry->clip = wanted.clip;
        }
    }
}

void Animator::Sample(const AnimationClip& clip, float time) {
    const ClipSample sample{&clip, time};
    _rig->Blend({&sample, 1});
    _rig->Apply();
}

void Animator::Advance(float step) {
    const int layers = static_cast<int>(_layers.size());
    for (int layer = 0; layer < layers && IsActiveAndEnabled(); ++layer) {
        TakeTransition(layer);
        AdvanceLayer(layer, step);
    }
    // Blending waits until the layers have advanced, because a callback in a later layer can still
    // change the state of an earlier one.
    for (int layer = 0; layer < layers; ++layer) {
        BlendLayer(layer);
    }
    _rig->Apply();
}

void Animator::TakeTransition(int layer) {
    // The first due transition in the controller's order wins, and a layer takes at most one in a
    // step.
    for (const Controller::Transition& transition : _controller->Layers()[layer].transitions) {
        if (!IsDue(transition, _layers[layer].current)) {
            continue;
        }
        for (const Controller::Condition& condition : transition.conditions) {
            if (_controller->Parameters()[condition.parameter].type ==
                Controller::ParameterType::Trigger) {
                // Layers share the parameters, so a trigger used here is gone for the layers after
                // this one. Resetting it before the switch keeps one that OnStateExit sets anew.
                _values[condition.parameter] = 0;
            }
        }
        SwitchState(layer, {.state = transition.to, .fadeDuration = transition.duration});
        return;
    }
}

bool Animator::IsDue(const Controller::Transition& transition, const Playback& current) const {
    // A transition without a from state starts from any state but its own target, or it would
    // restart that state on each step while its conditions hold.
    const bool leavesCurrent =
        transition.from ? *transition.from == current.state : transition.to != current.state;
    // Time counts laps, so an exit time of 1.5 is halfway through a loop's second lap. With no
    // conditions, the exit time alone decides.
    return leavesCurrent && (!transition.exitTime || current.time >= *transition.exitTime) &&
           std::ranges::all_of(transition.conditions, [this](const auto& condition) {
               return Holds(condition, _values[condition.parameter]);
           });
}

void Animator::SwitchState(int layer, Playback next) {
    LayerPlayback& playing = _layers[layer];
    const AnimatorStateInfo left = CurrentState(layer);
    const bool hadEntered = playing.current.hasEntered;
    if (next.fadeDuration > 0) {
        // The old states' weights add up to 1 already, so the new one starts at 0.
        playing.fading.push_back(playing.current);
        next.weight = 0;
    } else {
        playing.fading.clear();
    }
    playing.current = next;
    ++playing.switches;
    // A state replaced before its first AdvanceLayer was never announced, so it gets no exit call
    // either. The call comes last, so a hook that plays another state finds this switch complete.
    if (hadEntered) {
        Tell(&StateBehaviour::OnStateExit, left);
    }
}

void Animator::AdvanceLayer(int layer, float step) {
    LayerPlayback& playing = _layers[layer];
    const int switches = playing.switches;
    // Marked before the call, so that if OnStateEnter plays another state, SwitchState tells
    // OnStateExit for this one.
    const bool isEntering = !std::exchange(playing.current.hasEntered, true);
    if (isEntering) {
        Tell(&StateBehaviour::OnStateEnter, CurrentState(layer));
        if (playing.switches != switches) {
            return;
        }
    }

    const auto advance = [&](Playback& playback) {
        const Controller::State& state = _controller->Layers()[layer].states[playback.state];
        const float speed =
            state.speed * (state.speedParameter ? _values[*state.speedParameter] : 1);
        // With a step of 0.1 s, a speed of 2 and a length of 4 s, the time grows by 0.05.
        playback.time += step * speed / MixOf(layer, playback).Length();
    };
    const float from = playing.current.time;
    advance(playing.current);

    if (!playing.fading.empty()) {
        const float before = playing.current.weight;
        playing.current.weight = Clamp01(before + step / playing.current.fadeDuration);
        for (Playback& old : playing.fading) {
            advance(old);
            // Shrinks the old weights so that the sum stays 1: when the current one goes from 0.5
            // to 0.75, an old 0.5 is multiplied by 0.25 / 0.5 and becomes 0.25. At 1 the old ones
            // are erased, so before is below 1 here.
            old.weight *= (1 - playing.current.weight) / (1 - before);
        }
        std::erase_if(playing.fading, [](const Playback& old) { return old.weight <= 0; });
    }

    RaiseEvents(layer, from, isEntering);
    if (playing.switches == switches) {
        Tell(&StateBehaviour::OnStateUpdate, CurrentState(layer));
    }
}

void Animator::RaiseEvents(int layer, float from, bool includesFrom) {
    const LayerPlayback& playing = _layers[layer];
    const Mix mix = MixOf(layer, playing.current);
    // Only the clip with the larger share raises events, so a blend doesn't raise both sets; at an
    // even split it is the first.
    const AnimationClip* clip = mix.secondWeight > 0.5f ? mix.second : mix.first;
    if (!clip || playing.weight <= 0) {
        return;
    }

    const int switches = playing.switches;
    const float to = playing.current.time;
    const int firstLap = clip->IsLooping() ? static_cast<int>(from) : 0;
    const int lastLap = clip->IsLooping() ? static_cast<int>(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : clip->Events()) {
            const float at = static_cast<float>(lap) + event.time / clip->Length();
            // The window runs from just after from up to and including to, so successive steps
            // don't raise an event twice; on entry from counts too, which lets an event at 0 fire.
            // A loop going from 0.9 to 1.2 raises its event at 0 in lap 1, at 1.0.
            if ((at > from || (includesFrom && at == from)) && at <= to) {
                EventReached.Raise(event);
            }
            // The remaining events belong to a state that was left, or to an animator that is off.
            if (playing.switches != switches || !IsActiveAndEnabled()) {
                return;
            }
        }
    }
}

void Animator::BlendLayer(int layer) {
    const LayerPlayback& playing = _layers[layer];
    const auto add = [&](const AnimationClip* clip, float normalizedTime, float weight) {
        if (clip && weight > 0) {
            _samples.push_back({clip, SecondsInto(*clip, normalizedTime), weight});
        }
    };
    const auto addState = [&](const Playback& playback) {
        const Mix mix = MixOf(layer, playback);
        const float weight = playback.weight * playing.weight;
        add(mix.first, playback.time, weight * (1 - mix.secondWeight));
        add(mix.second, playback.time, weight * mix.secondWeight);
    };

    _samples.clear();
    addState(playing.current);
    std::ranges::for_each(playing.fading, addState);
    if (!_samples.empty()) {
        _rig->Blend(_samples);
    }
}

void Animator::Tell(Hook hook, const AnimatorStateInfo& state) {
    // By index, because a hook that switches this animator off and on renews the list.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        StateBehaviour* behaviour = _behaviours[i].Get();
        if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->Watches(state.nameId)) {
            (behaviour->*hook)(*this, state);
        }
    }
}

Animator::Mix Animator::MixOf(int layer, const Playback& playback) const {
    const Controller::State& state = _controller->Layers()[layer].states[playback.state];
    if (state.slots.size() < 2) {
        return {state.slots.empty() ? nullptr : ClipIn(state.slots.front())};
    }
    // With three slots and a value of 0.75 the place is 1.5: slots 1 and 2, half each.
    const float place =
        Clamp01(_values[*state.blendParameter]) * static_cast<float>(state.slots.size() - 1);
    // At a value of 1 the place is the last slot; the cap keeps first + 1 in range and gives the
    // second clip a weight of 1.
    const std::size_t first = std::min(static_cast<std::size_t>(place), state.slots.size() - 2);
    return {ClipIn(state.slots[first]), ClipIn(state.slots[first + 1]),
            place - static_cast<float>(first)};
}

const AnimationClip* Animator::ClipIn(const Controller::Slot& slot) const {
    const auto entry = std::ranges::find(_overrides, slot.name, &ClipOverride::name);
    // OnBuilt made an entry for each slot name, so the search finds one.
    return entry->clip ? entry->clip : slot.clip;
}

std::size_t Animator::IndexOf(AnimatorKey parameter) const {
    const std::optional<std::size_t> index = _controller->FindParameter(parameter.id);
    if (!index) {
        Owner().Fail(_controller->Path() + " lacks a parameter that the code uses");
    }
    return *index;
}

std::size_t Animator::CheckedLayer(int layer) const {
    if (layer < 0 || layer >= std::ssize(_layers)) {
        Owner().Fail(fmt::format("{} has no layer {}", _controller->Path(), layer));
    }
    return static_cast<std::size_t>(layer);
}

}  // namespace nightlark
