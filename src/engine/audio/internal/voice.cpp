/*
 * Keeps the clock, the fades and the mix of one playing sound. `Advance` moves time and level on
 * and decides about pausing and ending; `Remix` turns level, parameters and distance into gain,
 * pitch and offset. Each feeds the other through `mix`: the clock runs at the pitch that the last
 * `Remix` left there.
 */
#include "engine/audio/internal/voice.h"

#include <algorithm>

namespace nightlark {
namespace {

/// Seconds. Cutting a sound off in the middle of a wave would click.
constexpr float PauseFade = 0.06f;

float Attenuation(float distance, float near, float far) {
    // Coming first, this also covers a `far` below `near`, so the division never meets a zero or
    // negative span. With near 2 and far 10, a distance of 6 gives 0.5, squared to 0.25.
    if (distance >= far) {
        return 0;
    }
    const float closeness = distance <= near ? 1 : (far - distance) / (far - near);
    return closeness * closeness;
}

const ParameterValue* FindValue(const ParameterValues& values, const std::string& name) {
    const auto entry = values.find(name);
    return entry == values.end() ? nullptr : &entry->second;
}

}  // namespace

void Voice::Advance(float seconds, bool isHeld) {
    // When the object has died, a sound with an end keeps its last position.
    if (follows && *follows) {
        position = (*follows)->Position();
    } else if (follows && sound->IsEndless()) {
        isStopping = true;
    }

    const bool shouldPause = isPaused || isHeld;
    // Nothing has been heard yet, so no time passes and a stop needs no fade.
    if (!hasBegun) {
        mix.isPaused = shouldPause;
        hasEnded = isStopping;
        return;
    }
    if (!mix.isPaused) {
        // At double pitch the recipe is used up in half the time.
        elapsed += seconds * mix.pitch;
    }
    // Looking at the level before it moves gives the output a frame to reach silence.
    hasEnded =
        (isStopping && level == 0) || (!sound->IsEndless() && elapsed >= sound->recipe.length);
    // The output pauses only once the fade has reached silence; until then the clock runs on.
    mix.isPaused = shouldPause && level == 0;

    if (isStopping || shouldPause) {
        level = Clamp01(level - seconds / (shouldPause ? PauseFade : sound->fadeOut));
    } else {
        level = Clamp01(level + seconds / std::max(sound->fadeIn, PauseFade));
    }
}

void Voice::Remix(const Pose& listener, const ParameterValues& globalParameters) {
    mix.gain = level * level;
    mix.pitch = detune;
    for (const auto& [name, parameter] : sound->parameters) {
        // The voice's own value wins over the global one, and the parameter's initial value comes
        // last.
        const ParameterValue* own = FindValue(parameters, name);
        const ParameterValue* value = own ? own : FindValue(globalParameters, name);
        const float t = value ? parameter.Resolve(*value) : parameter.initial;
        mix.gain *= Lerp(parameter.volume.x, parameter.volume.y, t);
        mix.pitch *= Lerp(parameter.pitch.x, parameter.pitch.y, t);
    }
    if (sound->distance) {
        mix.offset = glm::inverse(listener.rotation) * (position - listener.position);
        mix.gain *= Attenuation(glm::length(mix.offset), sound->distance->x,
                                maxDistance.value_or(sound->distance->y));
    }
}

}  // namespace nightlark
