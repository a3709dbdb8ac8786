/*
 * Reads recipes from content and works out where a glide stands at a given moment. Each `Describe`
 * takes its fields first and checks them afterwards, so the checks cover defaults as well.
 * Synthesis leans on these ranges: resonance, for one, becomes a divisor in the filters.
 */
#include "engine/audio/recipe.h"

#include <algorithm>
#include <cmath>

namespace nightlark {
namespace {

constexpr float LongestSound = 120;  // seconds

/// Semitones above C0.
std::optional<int> ParseNote(std::string_view name) {
    // The position of a letter is its semitone within the octave: C is 0, E is 4, F is 5 and B is
    // 11. The dots hold the places of the black keys.
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') {
        return std::nullopt;
    }
    // A dot would be found in the scale, so it is ruled out by hand.
    const std::size_t degree = name[0] == '.' ? std::string_view::npos : Scale.find(name[0]);
    const int accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    // Three characters need a sharp or a flat in the middle. "440" is turned away because '4' is
    // no letter of the scale, and is then read as a number.
    if (degree == std::string_view::npos || (name.size() == 3 && accidental == 0)) {
        return std::nullopt;
    }
    // "F#3" gives 36 + 5 + 1 = 42, and "Bb2" gives 24 + 11 - 1 = 34.
    return 12 * (name.back() - '0') + static_cast<int>(degree) + accidental;
}

}  // namespace

void Read(const Field& field, Frequency& value) {
    constexpr int ConcertA = 57;
    const std::optional<int> note = ParseNote(field.Text());
    // A4 is 12 * 4 + 9 = 57 semitones above C0 and so gives 440 hertz; twelve more double it.
    value.hertz =
        note ? 440 * std::exp2(static_cast<float>(*note - ConcertA) / 12) : field.As<float>();
    // Holds for notes as well as numbers. A frequency above zero also lets a glide divide one by
    // another.
    if (value.hertz < 1 || value.hertz > 18000) {
        field.Fail("a frequency lies between 1 and 18000 hertz");
    }
}

float Glide::At(float t) const {
    // Needs at least one point, since the count less one would wrap around for an empty glide.
    const float place = t * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= points.size()) {
        return points.back().hertz;
    }
    // Glides by ratio, so equal times cover equal musical intervals: halfway from 200 to 800 hertz
    // is 400, not 500.
    const float ratio = points[index + 1].hertz / points[index].hertz;
    return points[index].hertz * std::pow(ratio, place - static_cast<float>(index));
}

void Read(const Field& field, Glide& value) {
    value.points =
        field.IsList() ? field.As<std::vector<Frequency>>() : std::vector{field.As<Frequency>()};
}

void Wobble::Describe(Fields& fields) {
    fields.Required("rate", rate);
    fields.Required("depth", depth);
    // With a depth of at most 1, vibrato cannot turn a pitch negative, nor tremolo a volume.
    fields.Check(depth >= 0 && depth <= 1, "depth lies between 0 and 1");
}

void SoundLayer::Describe(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("pitch", pitch);
    fields.Optional("notes", notes);
    fields.Optional("step", step);
    fields.Optional("partials", partials);
    // A single number stands for a list of one. Without the field, the layer sounds once, at 0.
    if (const std::optional<Field> times = fields.Take("at")) {
        at = times->IsList() ? times->As<std::vector<float>>() : std::vector{times->As<float>()};
    }
    fields.Optional("length", length);
    fields.Optional("volume", volume);
    fields.Optional("attack", attack);
    fields.Optional("decay", decay);
    fields.Optional("release", release);
    fields.Optional("lowPass", lowPass);
    fields.Optional("highPass", highPass);
    fields.Optional("bandPass", bandPass);
    fields.Optional("resonance", resonance);
    fields.Optional("vibrato", vibrato);
    fields.Optional("tremolo", tremolo);

    // The two sides are equal only when exactly one of pitch and notes is given. Noise needs
    // neither.
    fields.Check(wave == Wave::Noise || pitch.IsSet() == notes.empty(),
                 "a tone has either a pitch or notes");
    fields.Check(attack > 0 && release > 0 && resonance > 0,
                 "attack, release and resonance are above 0");
    fields.Check(!length || (*length > 0 && *length <= LongestSound), "length is out of range");
    fields.Check(step >= 0 && std::ranges::all_of(at, [](float time) { return time >= 0; }),
                 "nothing sounds before the start");
}

void Recipe::Describe(Fields& fields) {
    fields.Required("length", length);
    fields.Optional("loop", loop);
    fields.Optional("peak", peak);
    fields.Optional("roomMix", roomMix);
    fields.Optional("roomTime", roomTime);
    fields.Required("layers", layers);

    // The lower bound keeps the mix from being empty, which the wrapping of loops relies on.
    fields.Check(length >= 0.01f && length <= LongestSound, "length is out of range");
    fields.Check(peak <= 0, "peak is 0 decibels or less");
    fields.Check(roomTime > 0, "roomTime is above 0");
}

}  // namespace nightlark
