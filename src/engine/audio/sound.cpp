/*
 * Reads a sound file as either a bare snapshot or a recipe with its playing rules.
 */
#include "engine/audio/sound.h"

namespace nightlark {

void Sound::Describe(Fields& fields) {
    fields.Optional("mutes", mutes);
    // A snapshot takes no other field, so its recipe stays empty and the checks below do not
    // apply.
    if (mutes) {
        return;
    }
    recipe.Describe(fields);
    fields.Optional("bus", bus);
    fields.Optional("distance", distance);
    fields.Optional("pitchSpread", pitchSpread);
    fields.Optional("fadeIn", fadeIn);
    fields.Optional("fadeOut", fadeOut);
    fields.Optional("parameters", parameters);

    fields.Check(!distance || (distance->x > 0 && distance->x < distance->y),
                 "distance is [near, far], with 0 < near < far");
    fields.Check(pitchSpread >= 0 && pitchSpread < 1, "pitchSpread is from 0 to below 1");
    // A stopping voice divides by `fadeOut`, while a `fadeIn` of 0 is raised to a short minimum
    // there.
    fields.Check(fadeIn >= 0 && fadeOut > 0, "fadeIn is 0 or more, and fadeOut above 0");
}

}  // namespace nightlark
