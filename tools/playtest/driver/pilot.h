// Plays the hero as a player would: with the two sticks and the action button.
#pragma once

#include "driver/finger.h"
#include "driver/route.h"

namespace nightlark::playtest {

/// Whatever it cannot do is a `Failure`.
class Pilot {
public:
    explicit Pilot(Session& session) : _session(session) {}

    /// Waits a few seconds for the hero to exist.
    Object& Player();
    /// "x,y,z", or the object of that name that is nearest to the hero.
    Target Locate(const std::string& name);

    /// Loads a level without going through the map, unless the hero is in it already, and waits
    /// until it can be played.
    void EnterLevel(const std::string& levelKey);

    /// Follows the navigation mesh and opens the doors on the way. It stops on the target, or in
    /// view of one that cannot be stood on, or as soon as it is `within` so many metres.
    void WalkTo(const Target& target, float within = 0);
    /// Walks to where the target is in plain view and within reach, and aims at it.
    void Approach(const Target& target);
    void AimAt(const Target& target);
    void TapAction();

private:
    class Gaze;

    /// The next place to head for; nothing on arrival.
    using Guide = std::function<std::optional<Vec3>()>;

    void Follow(const Guide& guide, const std::string& goalName);
    Door* Steer(const Guide& guide, const std::string& goalName);
    void Open(Door& door);

    Session& _session;
};

}  // namespace nightlark::playtest
