/*
 * Reads a parameter's settings and maps a number or a label to its place from 0 to 1.
 */
#include "engine/audio/sound_parameters.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace nightlark {

void SoundParameter::Describe(Fields& fields) {
    fields.Optional("initial", initial);
    fields.Optional("labels", labels);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    // A single label would make `Resolve` divide by zero.
    fields.Check(labels.size() != 1, "a parameter has no labels, or two or more");
    fields.Check(pitch.x > 0 && pitch.y > 0, "pitch factors are above 0");
}

float SoundParameter::Resolve(const ParameterValue& value) const {
    if (const auto* number = std::get_if<float>(&value)) {
        return Clamp01(*number);
    }
    const auto label = std::ranges::find(labels, std::get<std::string>(value));
    if (label == labels.end()) {
        return initial;
    }
    // The first label gives 0 and the last 1; the second of three gives 1 / 2 = 0.5.
    return static_cast<float>(label - labels.begin()) / static_cast<float>(labels.size() - 1);
}

}  // namespace nightlark
