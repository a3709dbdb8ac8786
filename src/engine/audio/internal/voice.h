// One playing of a sound. It keeps its own time, so the game is the same with or without an output.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/internal/mixer.h"
#include "engine/scene/object.h"

namespace nightlark {

struct Voice {
    const Sound* sound = nullptr;
    Vec3 position;
    /// Set for an attached voice, even after its object has died.
    std::optional<Ref<Object>> follows;
    float detune = 1;
    std::optional<float> maxDistance;
    ParameterValues parameters;
    bool isPaused = false;
    bool isStopping = false;

    float level = 1;     // of its fades, from 0 to 1
    double elapsed = 0;  // seconds into the sound
    bool hasBegun = false;
    bool hasEnded = false;
    ChannelMix mix;
    std::unique_ptr<Channel> channel;

    /// Moves its time and its fades on. `isHeld` pauses it from outside.
    void Advance(float seconds, bool isHeld);
    /// Works out `mix`, but for the volume of the whole output.
    void Remix(const Pose& listener, const ParameterValues& globalParameters);
};

}  // namespace nightlark
