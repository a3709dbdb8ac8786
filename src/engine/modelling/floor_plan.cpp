/*
 * Fills a FloorPlan from content fields and turns down values that do not fit together.
 * FloorPlan::Describe reads the plan as a whole, while storeys, roofs and grounds describe
 * themselves, as do a storey's rooms, openings and stairs. Storey::Describe reads its rooms before
 * its openings, because an opening is checked against the rooms' walls and learns its direction
 * from them.
 */
#include "engine/modelling/floor_plan.h"

#include <algorithm>

#include "engine/modelling/rectangles.h"
#include "engine/modelling/surface.h"

namespace nightlark {
namespace {

/// Whether the opening fits into one of the room's two walls that run along `axis`.
bool Fits(const FloorPlan::Opening& opening, const Rect& room, int axis) {
    // Index 0 is x and 1 is z, so 1 - axis is the other direction. A room from 0 to 4 takes a door
    // of width 1.02 centred at 3.4, which ends at 3.91, but not one at 3.6, which ends at 4.11.
    const float along = opening.center[axis];
    const float across = opening.center[1 - axis];
    return (Coincide(across, room.min[1 - axis]) || Coincide(across, room.Max()[1 - axis])) &&
           along - opening.width / 2 >= room.min[axis] &&
           along + opening.width / 2 <= room.Max()[axis];
}

}  // namespace

void Read(const Field& field, Paint& paint) {
    if (field.IsScalar()) {
        paint = {.color = field.As<Color>()};
        return;
    }
    const std::vector<Field> items = field.Items();
    if (items.size() != 2) {
        field.Fail("expected a colour, or [colour, Surface]");
    }
    // The paint keeps only the surface's address, so the surface that Named returns must outlive
    // it.
    paint = {.color = items[0].As<Color>(), .surface = &Surface::Named(items[1])};
}

void Read(const Field& field, Area& area) {
    const auto edges = field.As<Vec4>();
    area = {RectBetween({edges.x, edges.y}, {edges.z, edges.w})};
    if (area.size.x <= 0 || area.size.y <= 0) {
        field.Fail("expected [west, south, east, north], with the smaller numbers first");
    }
}

void FloorPlan::Room::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("area", area);
    fields.Required("floor", floor);
    fields.Required("walls", walls);
    fields.Optional("panelling", panelling);
    fields.Optional("ceiling", ceiling);
}

void FloorPlan::Opening::Describe(Fields& fields) {
    if (const auto window = fields.Take("window")) {
        *this = {.isWindow = true, .width = 1.3f, .height = 1.35f, .sill = 1.0f};
        // The assignment above replaces the whole opening, `center` included, so the position and
        // the optional keys have to be read after it.
        Read(*window, center);
        fields.Optional("sill", sill);
    } else if (const auto arch = fields.Take("arch")) {
        *this = {.width = 1.8f, .height = 2.4f};
        Read(*arch, center);
    } else {
        // A door keeps the members' own defaults and, like an arch, a sill of 0.
        fields.Required("door", center);
    }
    fields.Optional("width", width);
    fields.Optional("height", height);
}

void FloorPlan::Stairs::Describe(Fields& fields) {
    fields.Required("area", area);
    fields.Required("up", up);
    fields.Required("steps", steps);
}

void FloorPlan::Storey::Describe(Fields& fields) {
    fields.Optional("level", level);
    fields.Optional("height", height);
    fields.Required("rooms", rooms);
    fields.Optional("stairs", stairs);
    fields.Optional("wells", wells);
    for (const Room& room : rooms) {
        for (const Room& other : rooms) {
            fields.Check(&room == &other || !Overlap(room.area, other.area),
                         "the rooms " + room.name + " and " + other.name + " overlap");
        }
    }
    if (const auto list = fields.Take("openings")) {
        for (const Field& item : list->Items()) {
            auto& opening = openings.emplace_back(item.As<Opening>());
            const auto fitsAlong = [&](int axis) {
                return std::ranges::any_of(
                    rooms, [&](const Room& room) { return Fits(opening, room.area, axis); });
            };
            // East is tried first, so an opening that fits walls of both directions runs east.
            opening.runsEast = fitsAlong(0);
            if (!opening.runsEast && !fitsAlong(1)) {
                item.Fail("this opening is not within a wall of any room");
            }
        }
    }
}

bool FloorPlan::Storey::HasRoomAt(Vec2 point) const {
    return std::ranges::any_of(rooms, [&](const Room& room) { return room.area.Contains(point); });
}

void FloorPlan::Roof::Describe(Fields& fields) {
    fields.Required("area", area);
    fields.Required("level", level);
    fields.Required("tiles", tiles);
    fields.Optional("pitch", pitch);
    fields.Optional("isHipped", isHipped);
}

void FloorPlan::Ground::Describe(Fields& fields) {
    fields.Required("area", area);
    fields.Required("cover", cover);
}

void FloorPlan::Describe(Fields& fields) {
    fields.Optional("outside", outside);
    fields.Optional("trim", trim);
    // Both start as copies of the trim, so this has to stand after `trim` is read and before their
    // own keys are.
    ceilings = handrails = trim;
    fields.Optional("ceilings", ceilings);
    fields.Optional("handrails", handrails);
    fields.Optional("storeys", storeys);
    fields.Optional("roofs", roofs);
    fields.Optional("grounds", grounds);
}

}  // namespace nightlark
