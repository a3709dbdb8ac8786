// The van's cargo space: a trigger volume that knows which items lie inside it.
#pragma once

#include <vector>

#include "engine/modelling/bounds.h"
#include "engine/scene/component.h"

namespace nightlark {

class PickableItem;

class VanLootZone final : public Component {
public:
    /// In the order they came. An item that was destroyed inside stays listed, and reads empty.
    std::vector<Ref<PickableItem>> Items() const;
    /// Whether the item is in the van: whether it touches the volume, as its trigger counts it.
    /// Asks the physics, so it is right even for an item that no physics step has seen yet.
    bool Encloses(const PickableItem& item) const;
    /// The frame in which the van's items are saved.
    Object& LootRoot() const { return _lootRoot ? *_lootRoot : Owner(); }
    /// For an item whose collider is switched off, which gives no exit.
    void Remove(const PickableItem& item);
    /// What one load of items has found of the room left, so that each spot is tried about once
    /// for each shape of item however many there are: for each shape, in the zone's frame and
    /// around the item's origin, the spots where it did not fit.
    struct Room {
        struct Taken {
            Bounds shape;
            std::vector<bool> spots;
        };
        std::vector<Taken> taken;
    };

    /// Leaves an item where it stands when it is free there: when it lies in nothing solid,
    /// though it may rest on or against something. Else it sets the item down, on the floor or on
    /// other items, at the nearest free spot in the van, else at the nearest free spot beside it.
    /// Where there is none, it stays as it is.
    void Stow(PickableItem& item, Room& room) const;

    void Describe(Fields& fields) override { fields.Optional("lootRoot", _lootRoot); }

private:
    struct Contact {
        Ref<PickableItem> item;
        int colliders = 0;  // how many of the item's are inside
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    std::vector<Contact>::iterator ContactOf(const PickableItem& item);

    Ref<Object> _lootRoot;
    std::vector<Contact> _itemContacts;
};

/// How the heist stands.
struct LootTally {
    int inVan = 0;
    int valueInVan = 0;
    int inScene = 0;  // pocketed items included
};

/// Without a van, nothing is in it.
LootTally TallyLoot(const VanLootZone* van);

}  // namespace nightlark
