// A file in Sounds/: a recipe with the rules for playing it, or a snapshot that mutes a bus.
#pragma once

#include <optional>

#include "engine/audio/recipe.h"
#include "engine/audio/sound_parameters.h"
#include "engine/scene/content.h"

namespace nightlark {

enum class Bus { Effects, Music };

class Sound final : public Asset {
public:
    /// A snapshot has only this: the bus that is silent while it plays.
    std::optional<Bus> mutes;

    Recipe recipe;
    Bus bus = Bus::Effects;
    /// Metres: at full volume up to the first, silent from the second. Without it, the sound has no
    /// place and is heard the same everywhere.
    std::optional<Vec2> distance;
    float pitchSpread = 0;  // each play strays from the pitch by up to this fraction
    float fadeIn = 0;       // seconds
    float fadeOut = 0.1f;   // seconds, when it is stopped
    NamedList<SoundParameter> parameters;

    void Describe(Fields& fields) override;

    /// It plays until it is stopped.
    bool IsEndless() const { return mutes || recipe.loop; }
};

}  // namespace nightlark
