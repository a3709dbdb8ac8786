/*
 * Renders a recipe into interleaved 16-bit samples. Notes are added into one dry mono mix, each
 * channel then gets its own reverberation and final shaping from a copy of it, and at the end one
 * common factor sets the loudness. A loop is treated as a circle: notes wrap round its end,
 * lasting tones are tuned to close on themselves, and filters and reverberation start out warmed
 * up.
 */
#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/audio/internal/signal.h"
#include "engine/base/random.h"

namespace nightlark {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / SampleRate;
}

/// From -depth to depth.
float Swing(const Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(Turn * wobble.rate * time);
}

/// Rounds off a wave's jump at phase 0, which would otherwise fold back as a metallic whine.
float JumpSmoothing(float phase, float step) {
    // `step` is the phase moved per sample, so only the sample on either side of the jump is bent,
    // towards the middle. With a step of 0.1 and a phase of 0.05, the result is -0.25, which lifts
    // a saw from -0.9 to -0.65.
    if (phase < step) {
        const float t = 1 - phase / step;
        return -t * t;
    }
    if (phase > 1 - step) {
        const float t = 1 - (1 - phase) / step;
        return t * t;
    }
    return 0;
}

float Oscillate(Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - JumpSmoothing(at, step); };
    switch (wave) {
        case Wave::Triangle:
            // A triangle has corners but no jump, so it needs no smoothing.
            return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw:
            return saw(phase);
        case Wave::Square:
            // Two saws half a cycle apart differ by -1 in the first half and 1 in the second, with
            // both jumps smoothed.
            return saw(phase) - saw(glm::fract(phase + 0.5f));
        default:
            return std::sin(Turn * phase);
    }
}

/// `steps` holds the cycles that each sample moves on. A partial fades the sooner the higher it is.
void AddPartial(Signal& signal, Ends ends, const SoundLayer& layer, const Signal& steps,
                Vec2 partial) {
    double ratio = partial.x;
    if (ends == Ends::Looped) {
        // A looped tone must complete whole cycles or it would click at the seam. If it came to
        // 440.3 cycles, its ratio is scaled by 440 / 440.3; a very slow one is raised to one full
        // cycle.
        const double cycles = ratio * std::accumulate(steps.begin(), steps.end(), 0.0);
        ratio *= std::max(1.0, std::round(cycles)) / cycles;
    }
    const bool fades = ends == Ends::Open && layer.decay > 0 && partial.x > 1;
    // The extra fade per sample, on top of the layer's envelope. A partial at ratio 3 with a decay
    // of 0.5 loses 0.3 * 2 / 0.5 = 1.2 in the exponent each second, so 30 percent is left after
    // one.
    const float fade = fades ? std::exp(-0.3f * (partial.x - 1) / layer.decay / SampleRate) : 1;

    double phase = 0;
    float volume = partial.y;
    for (std::size_t i = 0; i < signal.size() && volume > 1e-5f; ++i) {
        const double step = steps[i] * ratio;
        // Close to half the sample rate a partial would fold back as a false tone, so it falls
        // silent. Its phase still moves on, and it comes back in step if the pitch drops.
        if (step < 0.45) {
            signal[i] +=
                volume * Oscillate(layer.wave, static_cast<float>(phase), static_cast<float>(step));
        }
        phase = glm::fract(phase + step);
        volume *= fade;
    }
}

void AddTone(Signal& signal, Ends ends, const SoundLayer& layer, const Glide& pitch) {
    Signal steps(signal.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(steps.size());
        // Cycles per sample, with the vibrato as a fraction of the pitch. The partials share this
        // list, so they all waver together.
        steps[i] = pitch.At(progress) * (1 + Swing(layer.vibrato, TimeOf(i))) / SampleRate;
    }
    AddPartial(signal, ends, layer, steps, {1, 1});
    for (const Vec2& partial : layer.partials) {
        AddPartial(signal, ends, layer, steps, partial);
    }
}

float Envelope(const SoundLayer& layer, float time, float length) {
    // The release is measured back from the end of the note, and the three factors multiply, so in
    // a short note attack and release may overlap and keep it below full level.
    const float decay = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
    return glm::smoothstep(0.0f, layer.attack, time) * decay *
           glm::smoothstep(0.0f, layer.release, length - time);
}

Signal RenderNote(const SoundLayer& layer, const Glide& pitch, float length, Ends ends,
                  Random& random) {
    Signal signal(SampleCount(length));
    if (layer.wave == Wave::Noise) {
        std::ranges::generate(signal, [&] { return random.Range(-1, 1); });
    } else {
        AddTone(signal, ends, layer, pitch);
    }
    Filter(signal, ends, FilterType::LowPass, layer.lowPass, layer.resonance);
    Filter(signal, ends, FilterType::HighPass, layer.highPass, layer.resonance);
    Filter(signal, ends, FilterType::BandPass, layer.bandPass, layer.resonance);

    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The volume swings between 1 - depth and 1, so tremolo never makes a layer louder: a
        // depth of 0.4 gives 0.6 to 1.
        const float tremolo = 1 - (layer.tremolo.depth + Swing(layer.tremolo, TimeOf(i))) / 2;
        // A layer that fills the loop has no beginning or end to shape.
        const float envelope = ends == Ends::Looped ? 1 : Envelope(layer, TimeOf(i), length);
        signal[i] *= layer.volume * tremolo * envelope;
    }
    return signal;
}

/// In a loop, what runs past the end comes round to the start.
void AddNote(Signal& mix, const Recipe& recipe, const SoundLayer& layer, const Glide& pitch,
             float start, Random& random) {
    // A note in a loop may last a whole round wherever it starts. Otherwise it is cut at the end
    // of the recipe, and one that starts after the end has no samples.
    const float room = recipe.loop ? recipe.length : std::max(0.0f, recipe.length - start);
    const float length = std::min(layer.length.value_or(room), room);
    const Ends ends = recipe.loop && !layer.length ? Ends::Looped : Ends::Open;
    std::size_t place = SampleCount(start);
    for (const float sample : RenderNote(layer, pitch, length, ends, random)) {
        // Without a loop the modulo still matters: start and length are rounded apart and can
        // together reach one sample too far.
        mix[place++ % mix.size()] += sample;
    }
}

Signal MixLayers(const Recipe& recipe) {
    Signal mix(SampleCount(recipe.length));
    // One generator with a fixed seed serves all layers in order, so a recipe does not change from
    // run to run.
    Random random(1);
    for (const SoundLayer& layer : recipe.layers) {
        for (float start : layer.at) {
            if (layer.notes.empty()) {
                AddNote(mix, recipe, layer, layer.pitch, start, random);
            }
            for (const Frequency note : layer.notes) {
                AddNote(mix, recipe, layer, Glide{{note}}, start, random);
                // `start` is a copy, so the recipe stays as it is. From 1 with a step of 0.5,
                // three notes sound at 1, 1.5 and 2.
                start += layer.step;
            }
        }
    }
    return mix;
}

Signal RenderSide(const Recipe& recipe, Signal signal, int side) {
    const Ends ends = recipe.loop ? Ends::Looped : Ends::Open;
    if (recipe.roomMix > 0) {
        const Signal wet = Reverberation(signal, ends, recipe.roomTime, side);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] += recipe.roomMix * wet[i];
        }
    }
    // What lies below hearing would only use up headroom.
    Filter(signal, ends, FilterType::HighPass, Glide{{{25}}}, 0.7f);
    // Fades the last sixth, as reverberation may still be ringing when the samples run out: a
    // sound of 6 seconds fades over its last one.
    if (!recipe.loop) {
        const float tail = recipe.length / 6;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] *= glm::smoothstep(0.0f, tail, recipe.length - TimeOf(i));
        }
    }
    return signal;
}

}  // namespace

Samples Synthesize(const Recipe& recipe, int channels) {
    const Signal dry = MixLayers(recipe);
    std::vector<Signal> sides;
    // Starts just above zero so that a silent recipe does not divide by zero.
    float peak = 1e-6f;
    for (int side = 0; side < channels; ++side) {
        for (const float sample : sides.emplace_back(RenderSide(recipe, dry, side))) {
            // One peak for all channels keeps the balance between left and right.
            peak = std::max(peak, std::abs(sample));
        }
    }

    // A peak of -12 decibels is a factor of about 0.25, which puts the loudest sample near 8231.
    // As `peak` is never above 0, the values fit into 16 bits.
    const float scale = INT16_MAX * std::pow(10.0f, recipe.peak / 20) / peak;
    Samples samples{.channels = channels};
    samples.values.reserve(dry.size() * sides.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        for (const Signal& side : sides) {
            samples.values.push_back(static_cast<std::int16_t>(std::lround(side[i] * scale)));
        }
    }
    return samples;
}

}  // namespace nightlark
