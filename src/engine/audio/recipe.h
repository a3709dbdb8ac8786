// How a sound is made: layers of shaped tones and noise, played in a room.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/fields.h"

namespace nightlark {

/// Written in hertz, or as a note such as "A4", "F#3" or "Bb2".
struct Frequency {
    float hertz = 0;
};
void Read(const Field& field, Frequency& value);

/// One frequency, or a list of them to glide through at even intervals.
struct Glide {
    std::vector<Frequency> points;

    bool IsSet() const { return !points.empty(); }
    /// `t` runs from 0 to 1.
    float At(float t) const;
};
void Read(const Field& field, Glide& value);

struct Wobble {
    float rate = 0;   // hertz
    float depth = 0;  // a fraction of what wobbles

    void Describe(Fields& fields);
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct SoundLayer {
    Wave wave = Wave::Sine;
    Glide pitch;
    /// In place of `pitch`: one note after another, `step` seconds apart.
    std::vector<Frequency> notes;
    float step = 0;
    /// Overtones, each as a ratio to the pitch and a volume.
    std::vector<Vec2> partials;
    std::vector<float> at{0};  // seconds; the layer sounds once for each
    /// Seconds. Without one, the layer lasts to the end, and in a loop it never lets up.
    std::optional<float> length;
    float volume = 1;
    float attack = 0.003f;  // seconds to swell
    float decay = 0;        // seconds to fall to a third; 0 holds the level
    float release = 0.02f;  // seconds to fade before the end
    Glide lowPass;
    Glide highPass;
    Glide bandPass;
    float resonance = 0.7f;
    Wobble vibrato;
    Wobble tremolo;

    void Describe(Fields& fields);
};

struct Recipe {
    float length = 0;  // seconds
    bool loop = false;
    float peak = -12;       // decibels below full scale
    float roomMix = 0;      // the reverberation's volume beside the dry sound's 1
    float roomTime = 0.5f;  // seconds in which the reverberation dies away
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
};

}  // namespace nightlark
