/*
 * Shapes whole mono signals with a sweeping filter, in place, and with a small reverberator that
 * returns its output apart. Both push one sample at a time through an object that remembers
 * earlier ones. For a looped signal that object first hears the end of the loop, so its memory at
 * the first sample is what a previous round would have left.
 */
#include "engine/audio/internal/signal.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/synthesis.h"

namespace nightlark {
namespace {

/// Keeps a dying feedback path out of the denormal numbers, which are many times slower.
constexpr float DenormalGuard = 1e-18f;

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class StateVariableFilter {
public:
    StateVariableFilter(FilterType type, float resonance) : _type(type), _damping(1 / resonance) {}

    // Only the gain changes and the memory stays, so this may be called in the middle of a signal.
    // The cutoff must lie below half the sample rate, where the tangent runs off to infinity.
    void Tune(float hertz) { _gain = std::tan(std::numbers::pi_v<float> * hertz / SampleRate); }

    float Process(float input) {
        // Solves for the band output as if the feedback had no delay. `_band` and `_low` are
        // integrator states rather than outputs, and the two updates below move them on by the
        // trapezoidal rule.
        const float band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
        const float low = _low + _gain * band;
        _band = 2 * band - _band + DenormalGuard;
        _low = 2 * low - _low;
        if (_type == FilterType::HighPass) {
            // The low, high and damped band outputs add up to the input.
            return input - _damping * band - low;
        }
        return _type == FilterType::LowPass ? low : band * _damping;
    }

private:
    FilterType _type;
    float _damping;
    float _gain = 0;
    float _band = 0;
    float _low = 0;
};

class DelayLine {
public:
    explicit DelayLine(int length) : _samples(length) {}

    // Read this before `Push`, which overwrites the same slot; the delay is then exactly `length`
    // samples.
    float Oldest() const { return _samples[_next]; }
    void Push(float sample) {
        _samples[_next] = sample + DenormalGuard;
        _next = _next + 1 == _samples.size() ? 0 : _next + 1;
    }

private:
    Signal _samples;
    std::size_t _next = 0;
};

/// Damped echoes side by side, smeared by all-pass filters in a row.
class Room {
public:
    Room(float seconds, int side) {
        for (const int length : {1123, 1259, 1381, 1499, 1627, 1783}) {
            // The gain per trip that leaves a thousandth, or -60 decibels, after `seconds`. If ten
            // trips take that long, each keeps 0.001^0.1, about 0.5.
            const float feedback =
                std::pow(0.001f, static_cast<float>(length) / SampleRate / seconds);
            _echoes.push_back({DelayLine(length + 29 * side), feedback});
        }
        for (const int length : {563, 337, 191}) {
            _diffusers.emplace_back(length + 17 * side);
        }
    }

    float Process(float input) {
        float output = 0;
        for (Echo& echo : _echoes) {
            // Moving only part of the way to the new echo is a gentle low-pass, so high tones die
            // away sooner than low ones.
            echo.damped = Lerp(echo.damped, echo.line.Oldest(), 0.6f);
            echo.line.Push(input + echo.damped * echo.feedback);
            output += echo.damped;
        }
        for (DelayLine& line : _diffusers) {
            const float delayed = line.Oldest();
            // Feeding forward and back with the same factor changes the timing of the sound but
            // not the balance of its frequencies.
            const float fed = output + 0.6f * delayed;
            line.Push(fed);
            output = delayed - 0.6f * fed;
        }
        return output / static_cast<float>(_echoes.size());
    }

private:
    struct Echo {
        DelayLine line;
        float feedback;
        float damped = 0;
    };

    std::vector<Echo> _echoes;
    std::vector<DelayLine> _diffusers;
};

/// Feeds `process` the `seconds` of a loop that come before its start.
void WarmUp(const Signal& signal, Ends ends, float seconds, auto&& process) {
    if (ends == Ends::Open) {
        return;
    }
    const std::size_t size = signal.size();
    for (auto before = static_cast<std::size_t>(seconds * SampleRate); before > 0; --before) {
        // Wraps when the warm-up is longer than the loop: with 100 samples, 250 before the start
        // is sample 50, and 1 before is sample 99. A looped signal must not be empty.
        process(signal[(size - before % size) % size]);
    }
}

}  // namespace

void Filter(Signal& signal, Ends ends, FilterType type, const Glide& cutoff, float resonance) {
    if (!cutoff.IsSet()) {
        return;
    }
    constexpr std::size_t SamplesPerTuning = 16;
    StateVariableFilter filter(type, resonance);
    // The warm-up hears the end of the loop, so it uses the cutoff from the end of the glide.
    filter.Tune(cutoff.At(1));
    WarmUp(signal, ends, 0.5f, [&](float sample) { filter.Process(sample); });
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % SamplesPerTuning == 0) {
            filter.Tune(cutoff.At(static_cast<float>(i) / static_cast<float>(signal.size())));
        }
        signal[i] = filter.Process(signal[i]);
    }
}

Signal Reverberation(const Signal& dry, Ends ends, float seconds, int side) {
    Room room(seconds, side);
    // After one and a half times the reverberation time, older echoes are down by 90 decibels.
    WarmUp(dry, ends, 1.5f * seconds, [&](float sample) { room.Process(sample); });
    Signal wet(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        wet[i] = room.Process(dry[i]);
    }
    return wet;
}

}  // namespace nightlark
