#include "gameplay/van/van_loot_zone.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/world.h"
#include "gameplay/items/item_reports.h"

namespace nightlark {
namespace {

constexpr float Spacing = 0.1f;     // metres between the spots that are tried
constexpr float Beside = 1.5f;      // metres around the zone within which the spots beside it lie
constexpr float Clearance = 0.01f;  // metres over what an item is set on
constexpr float Sunk = 0.02f;       // metres into another that an item resting on it may lie
constexpr float Inset = 0.02f;      // metres in from the edges of an item's footprint
constexpr float Uneven = 0.03f;     // metres between the highest and lowest of what bears an item

Bounds BoundsIn(const Object& frame, const Collider& collider) {
    Bounds bounds;
    for (const Vec3& corner : collider.WorldTriangles()) {
        bounds.Include(frame.ToLocal(corner));
    }
    return bounds;
}

/// Resting on another, or against it, counts as free: a body at rest lies a little into what
/// bears it.
bool IsFree(const Collider& collider) {
    return std::ranges::none_of(collider.Overlapping(Sunk),
                                [](const Collider* other) { return !other->IsTrigger(); });
}

struct Spot {
    Vec2 at;         // in the zone's frame
    int index = -1;  // on the grid, and -1 off it
};

/// The spots of a grid over the zone's floor plan and the ground beside it, nearest to `origin`
/// first. The first is `origin` itself.
std::vector<Spot> SpotsAround(Vec2 origin, const Bounds& space) {
    std::vector<Spot> spots{{origin}};
    const Vec2 corner = Vec2{space.min.x, space.min.z} - Beside;
    const int columns = static_cast<int>((space.Size().x + 2 * Beside) / Spacing);
    const int rows = static_cast<int>((space.Size().z + 2 * Beside) / Spacing);
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            spots.push_back(
                {corner + Vec2{column, row} * Spacing, static_cast<int>(spots.size()) - 1});
        }
    }
    std::ranges::stable_sort(spots, {},
                             [&](const Spot& spot) { return glm::distance(spot.at, origin); });
    return spots;
}

/// How a search sets items down, in the zone's frame.
struct Drop {
    float top = 0;                                      // where the rays down start
    float reach = 0;                                    // how far down they go
    float ceiling = std::numeric_limits<float>::max();  // what an item must stay under
};

/// Moves the item over `spot` in the zone's frame and lowers it onto what it would land on there.
/// False unless that is level under its middle and every corner of its footprint, so that it
/// stays as it is set, and unless it fits under the ceiling. `shape` is the item's bounds in the
/// zone's frame, around its origin.
bool SetDown(Object& item, const Bounds& shape, const Object& zone, Vec2 spot, Drop drop) {
    const Vec3 middle = shape.Center() + Vec3{spot.x, 0, spot.y};
    const Vec3 size = shape.Size();
    const float lift = -shape.min.y;  // from the item's lowest point to its origin
    // Held over the rays, which would otherwise meet the item itself.
    item.SetPosition(zone.ToWorld({spot.x, drop.top + Clearance + lift, spot.y}));
    // A little in from the edges, so that a neighbour that it only touches does not bear it.
    const Vec3 half = glm::max(size * 0.5f - Inset, Vec3());
    const LayerMask landsOn = PhysicsSettings::Current().MetBy(item.Layer());

    float highest = std::numeric_limits<float>::lowest();
    float lowest = std::numeric_limits<float>::max();
    for (const Vec2& under : {Vec2{0, 0}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec3 above =
            zone.ToWorld({middle.x + under.x * half.x, drop.top, middle.z + under.y * half.z});
        const auto hit = Physics::CastRay({above, -WorldUp}, drop.reach, landsOn, Triggers::Ignore);
        if (!hit) {
            return false;
        }
        const float height = zone.ToLocal(hit->point).y;
        highest = std::max(highest, height);
        lowest = std::min(lowest, height);
        if (highest - lowest > Uneven || highest + Clearance + size.y > drop.ceiling) {
            return false;
        }
    }
    item.SetPosition(zone.ToWorld({spot.x, highest + Clearance + lift, spot.y}));
    return true;
}

}  // namespace

std::vector<Ref<PickableItem>> VanLootZone::Items() const {
    std::vector<Ref<PickableItem>> items;
    for (const Contact& contact : _itemContacts) {
        items.push_back(contact.item);
    }
    return items;
}

bool VanLootZone::Encloses(const PickableItem& item) const {
    return std::ranges::any_of(Require<Collider>().Overlapping(), [&](const Collider* inside) {
        return inside->Owner().IsUnder(item.Owner());
    });
}

void VanLootZone::Remove(const PickableItem& item) {
    const auto contact = ContactOf(item);
    if (contact == _itemContacts.end()) {
        return;
    }
    _itemContacts.erase(contact);
    Log::Info("[VanLootZone] Forced remove: {}. Count: {}",
              item.ItemStaticData() ? item.ItemStaticData()->Id() : "", _itemContacts.size());
}

void VanLootZone::Stow(PickableItem& item, Room& room) const {
    const auto* collider = item.Owner().Find<Collider>();
    if (!collider || IsFree(*collider)) {
        return;
    }
    // Squared to the van, an item's box is no larger than it is, things of a kind are alike, and
    // one stands level on another.
    item.Owner().SetRotation(Owner().Rotation());
    const Bounds space = BoundsIn(Owner(), Require<Collider>());
    const Vec3 start = Owner().ToLocal(item.Owner().Position());
    const Bounds bounds = BoundsIn(Owner(), *collider);
    const Bounds shape{bounds.min - start, bounds.max - start};
    const std::vector<Spot> spots = SpotsAround({start.x, start.z}, space);

    auto known = std::ranges::find_if(room.taken, [&](const Room::Taken& one) {
        return one.shape.min == shape.min && one.shape.max == shape.max;
    });
    if (known == room.taken.end()) {
        known = room.taken.insert(known, {shape, std::vector<bool>(spots.size() - 1)});
    }
    std::vector<bool>& taken = known->spots;

    const auto isInside = [&](Vec2 spot) {
        return spot.x >= space.min.x && spot.x <= space.max.x && spot.y >= space.min.z &&
               spot.y <= space.max.z;
    };
    const auto triesSpots = [&](bool inside) {
        Drop drop{.top = space.max.y - Clearance, .reach = space.Size().y};
        if (inside) {
            drop.ceiling = space.max.y;
        } else {
            drop.reach += Beside;  // beside the van, the ground lies lower
        }
        for (const Spot& spot : spots) {
            if (isInside(spot.at) != inside || (spot.index >= 0 && taken[spot.index])) {
                continue;
            }
            if (SetDown(item.Owner(), shape, Owner(), spot.at, drop) && IsFree(*collider) &&
                (!inside || Encloses(item))) {
                return true;
            }
            if (spot.index >= 0) {
                taken[spot.index] = true;
            }
        }
        return false;
    };

    // Beside the van only when there is no room left inside.
    const Vec3 was = item.Owner().Position();
    if (!triesSpots(true) && !triesSpots(false)) {
        item.Owner().SetPosition(was);
    }
}

void VanLootZone::OnTriggerEnter(Collider& other) {
    auto* item = other.FindInParents<PickableItem>();
    if (!item) {
        return;
    }
    if (const auto contact = ContactOf(*item); contact != _itemContacts.end()) {
        ++contact->colliders;
        return;
    }
    _itemContacts.push_back({item, 1});
    ReportItem(&EventSender::ReportItemDeliveredToVan, *item, item->IsHeavy());
}

void VanLootZone::OnTriggerExit(Collider& other) {
    const auto* item = other.FindInParents<PickableItem>();
    const auto contact = item ? ContactOf(*item) : _itemContacts.end();
    if (contact != _itemContacts.end() && --contact->colliders <= 0) {
        _itemContacts.erase(contact);
    }
}

std::vector<VanLootZone::Contact>::iterator VanLootZone::ContactOf(const PickableItem& item) {
    return std::ranges::find_if(_itemContacts,
                                [&](const Contact& one) { return one.item == &item; });
}

LootTally TallyLoot(const VanLootZone* van) {
    LootTally tally;
    tally.inScene = static_cast<int>(FindAllInScene<PickableItem>(Inactive::Include).size());
    for (const Ref<PickableItem>& item : van ? van->Items() : std::vector<Ref<PickableItem>>{}) {
        ++tally.inVan;
        tally.valueInVan = SaturatingAdd(tally.valueInVan, item ? item->Price() : 0);
    }
    return tally;
}

}  // namespace nightlark
