#include "gameplay/van/van_loot_zone.h"

#include <algorithm>
#include <limits>

#include "engine/modelling/bounds.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "gameplay/items/item_reports.h"

namespace nightlark {
namespace {

constexpr float Spacing = 0.1f;     // metres between the spots that are tried
constexpr float Beside = 1.5f;      // metres around the zone within which the spots beside it lie
constexpr float Clearance = 0.01f;  // metres over the floor at which an item is set down

Bounds BoundsIn(const Object& frame, const Collider& collider) {
    Bounds bounds;
    for (const Vec3& corner : collider.WorldTriangles()) {
        bounds.Include(frame.ToLocal(corner));
    }
    return bounds;
}

bool IsWithin(const Bounds& inner, const Bounds& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Touching counts: an item set down against another would push it away.
bool TouchesASolid(const Collider& collider) {
    return std::ranges::any_of(collider.Overlapping(),
                               [](const Collider* other) { return !other->IsTrigger(); });
}

/// Puts the item over `above`, with its lowest point just over the floor below. False where no
/// floor lies within `reach`.
bool SetDown(Object& item, const Collider& collider, Vec3 above, float reach) {
    const auto floor =
        Physics::CastRay({above, -WorldUp}, reach, LayerMask().With(Layer()), Triggers::Ignore);
    if (!floor) {
        return false;
    }
    item.SetPosition({above.x, item.Position().y, above.z});
    float lowest = std::numeric_limits<float>::max();
    for (const Vec3& point : collider.WorldTriangles()) {
        lowest = std::min(lowest, point.y);
    }
    item.SetPosition(item.Position() + WorldUp * (floor->point.y + Clearance - lowest));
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

void VanLootZone::Stow(PickableItem& item) const {
    const auto* collider = item.Owner().Find<Collider>();
    if (!collider) {
        return;
    }
    const Bounds space = BoundsIn(Owner(), Require<Collider>());
    const Vec3 start = Owner().ToLocal(item.Owner().Position());
    const Vec2 origin{start.x, start.z};

    // Spots on a grid over the zone and its surroundings, nearest first, in the zone's frame.
    std::vector<Vec2> spots{origin};
    const Vec2 corner = Vec2{space.min.x, space.min.z} - Beside;
    const int columns = static_cast<int>((space.Size().x + 2 * Beside) / Spacing);
    const int rows = static_cast<int>((space.Size().z + 2 * Beside) / Spacing);
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            spots.push_back(corner + Vec2{column, row} * Spacing);
        }
    }
    std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return glm::distance(spot, origin); });

    const auto isInside = [&](Vec2 spot) {
        return spot.x >= space.min.x && spot.x <= space.max.x && spot.y >= space.min.z &&
               spot.y <= space.max.z;
    };
    const Vec3 was = item.Owner().Position();
    const float reach = space.Size().y / 2 + Beside;  // beside the van, the ground lies lower
    // Beside the van only when there is no room left inside.
    for (const bool inside : {true, false}) {
        for (const Vec2& spot : spots) {
            const Vec3 above = Owner().ToWorld({spot.x, space.Center().y, spot.y});
            if (isInside(spot) != inside || !SetDown(item.Owner(), *collider, above, reach)) {
                continue;
            }
            if ((!inside || IsWithin(BoundsIn(Owner(), *collider), space)) &&
                !TouchesASolid(*collider)) {
                return;
            }
        }
    }
    item.Owner().SetPosition(was);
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
