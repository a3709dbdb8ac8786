// Where to stand, and what is in the way.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nightlark {
class Door;
}

namespace nightlark::playtest {

/// An object, which may move, or a fixed point.
struct Target {
    std::string name;
    Ref<Object> object;
    Vec3 point;

    /// Where to walk, and where to look.
    Vec3 Foot() const { return object ? object->Position() : point; }
    Vec3 Middle() const;
};

/// The place nearest by foot from which the target is in plain view and within reach.
std::optional<Vec3> FindViewpoint(const Object& player, const Target& target);

/// The closed door that stands in the next steps towards `corner`.
Door* ClosedDoorAhead(Vec3 feet, Vec3 corner);

/// A point beyond the edge of an open door's leaf, if that leaf lies across the way to `corner`.
std::optional<Vec3> DetourAroundLeaf(Vec3 feet, Vec3 corner);

}  // namespace nightlark::playtest
