// One piece of loot in the world. It takes its look, label and weight from its record.
#pragma once

#include <string>

#include "core/static_data/item_static_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "gameplay/interaction/focus_outline.h"
#include "gameplay/interaction/interactable.h"

namespace nightlark {

class PickableItem final : public Component, public IInteractable {
public:
    /// It was attached to a hand.
    Event<> Picked;
    /// It was released, thrown or put on a shelf.
    Event<> Dropped;

    static const char* GetRarityColor(nightlark::Rarity rarity);

    void Initialize(nightlark::ItemStaticData& itemData);

    std::string InteractionLabel() const override { return _interactionLabel; }
    bool CanInteract() const override { return true; }
    void Interact(PlayerInteraction& player) override;
    void EnableForPlayer() override { _outline.Show(true); }
    void DisableForPlayer() override { _outline.Show(false); }

    /// Null until it is initialised.
    const nightlark::ItemStaticData* ItemStaticData() const { return _itemStaticData; }
    void SetItemStaticData(nightlark::ItemStaticData* itemData) { _itemStaticData = itemData; }
    int Price() const { return _itemStaticData ? _itemStaticData->Price : 0; }
    bool IsHeavy() const { return _isHeavy; }
    float SpeedPenaltyPercent() const { return _speedPenaltyPercent; }
    nightlark::Rarity Rarity() const { return _rarity; }

    /// Ties it to its saved record in the hub or the van. Empty until it is first saved there.
    const std::string& WorldItemId() const { return _worldItemId; }
    void SetWorldItemId(std::string id) { _worldItemId = std::move(id); }
    /// Gives it an id first if it has none.
    const std::string& EnsureWorldItemId();
    bool IsPlacedInDisplaySlot() const { return _isPlacedInDisplaySlot; }
    void MarkPlacedInDisplaySlot() { _isPlacedInDisplaySlot = true; }
    void MarkRemovedFromDisplaySlot() { _isPlacedInDisplaySlot = false; }
    /// It was sold.
    bool IsRemovedFromWorldSave() const { return _isRemovedFromWorldSave; }
    void MarkRemovedFromWorldSave() { _isRemovedFromWorldSave = true; }

    void AttachToHand(Object& hand);
    void UnpinByHand();
    void Throw(Vec3 direction, float force);
    void HideInInventory() const { Owner().SetActive(false); }
    void ShowFromInventory() const { Owner().SetActive(true); }
    void PlaceToDisplaySlot(Object* point);
    /// A collider that is switched off gives no trigger exit, so the zones have to be told.
    void RemoveFromLootZones();
    /// Moves the model's collider onto the item itself.
    void SetupCollider();

    /// Lets the keys move it in the hand, for authors who look for a hold pose.
    void SetDebugHoldEdit(bool isEditing) { _debugHoldEdit = isEditing; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    void SetLoose(bool isLoose) const;
    void StopMoving() const;
    void EditHoldPose();
    void StoreHoldPose();

    bool _debugHoldEdit = false;
    float _moveSpeed = 0.5f;   // metres a second, while editing
    float _rotateSpeed = 120;  // degrees a second, while editing
    Ref<PhysicsBody> _physicsBody;

    nightlark::ItemStaticData* _itemStaticData = nullptr;
    Ref<Object> _currentHand;
    Vec3 _holdLocalPosition;
    Vec3 _holdLocalRotation;
    FocusOutline _outline;
    Ref<Collider> _collider;
    std::string _interactionLabel;
    bool _isHeavy = false;
    float _speedPenaltyPercent = 0;  // 0 to 0.9
    nightlark::Rarity _rarity = nightlark::Rarity::Common;
    std::string _worldItemId;
    bool _isPlacedInDisplaySlot = false;
    bool _isRemovedFromWorldSave = false;
};

}  // namespace nightlark
