// A house and its grounds as content describes them. See docs/reference/modelling.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/modelling/mesh.h"
#include "engine/scene/fields.h"

namespace nightlark {

/// `colour`, or `[colour, Surface]`.
void Read(const Field& field, Paint& paint);

/// A rectangle seen from above, written `[west x, south z, east x, north z]`.
struct Area : Rect {};
void Read(const Field& field, Area& area);

/// North is +Z and east is +X.
enum class Compass { North, East, South, West };

struct FloorPlan {
    /// Walls stand on the edges of rooms, half on each side.
    static constexpr float HalfWall = 0.1f;
    /// From a ceiling up to the floor above it.
    static constexpr float Slab = 0.2f;

    struct Room {
        std::string name;
        Area area;
        Paint floor;
        Paint walls;
        std::optional<Paint> panelling;  // the lowest metre of the walls
        std::optional<Paint> ceiling;

        void Describe(Fields& fields);
    };

    struct Opening {
        bool isWindow = false;
        Vec2 center;            // on a wall
        bool runsEast = false;  // found from the wall
        float width = 1.02f;
        float height = 2.11f;
        float sill = 0;

        void Describe(Fields& fields);
    };

    /// A straight flight up to the next storey.
    struct Stairs {
        Area area;
        Compass up = Compass::North;
        Paint steps;

        void Describe(Fields& fields);
    };

    struct Storey {
        float level = 0;
        float height = 3.2f;  // from its floor to the next
        std::vector<Room> rooms;
        std::vector<Opening> openings;
        std::vector<Stairs> stairs;
        /// Railed holes in its ceiling, besides those over its stairs.
        std::vector<Area> wells;

        void Describe(Fields& fields);
        float Top() const { return level + height; }
        bool HasRoomAt(Vec2 point) const;
    };

    /// Its ridge runs along its longer side.
    struct Roof {
        Area area;
        float level = 0;
        float pitch = 35;  // degrees
        bool isHipped = false;
        Paint tiles;

        void Describe(Fields& fields);
    };

    struct Ground {
        Area area;
        Paint cover;

        void Describe(Fields& fields);
    };

    Paint outside;
    Paint trim;
    Paint ceilings;
    Paint handrails;
    std::vector<Storey> storeys;
    std::vector<Roof> roofs;
    /// Later ones replace earlier ones where they overlap.
    std::vector<Ground> grounds;

    void Describe(Fields& fields);
};

}  // namespace nightlark
