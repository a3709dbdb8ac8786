/*
 * Builds a loot item from its record and moves it between three conditions: loose in the world,
 * held in a hand, and placed at a display point. SetLoose switches physics and collider together
 * for each. Initialize must come first, as it supplies the hold pose, label and collider that the
 * other methods use. Picked and Dropped tell listeners of the moves.
 */
#include "gameplay/items/pickable_item.h"

#include "engine/base/random.h"
#include "engine/device/input.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/van/van_loot_zone.h"

namespace nightlark {
namespace {

std::string LabelOf(const ItemStaticData& item) {
    return fmt::format(
        "Take{}\n"
        "<size=150%><color=#FFD21F>${}</color></size>\n"
        "<size=120%></voffset><i><color={}>{}</color></i></size>",
        item.IsHeavy ? "<sprite name=\"weight\">" : "", item.Price,
        PickableItem::GetRarityColor(item.Rarity), EnumName(item.Rarity));
}

float KeyAxis(Key positive, Key negative) {
    return (Input::IsKeyHeld(positive) ? 1.0f : 0.0f) - (Input::IsKeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

const char* PickableItem::GetRarityColor(nightlark::Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare:
            return "#2D8CFF";
        case Rarity::Epic:
            return "#B84DFF";
        case Rarity::Legendary:
            return "#FFD21F";
        default:
            return "#FFFFFF";
    }
}

void PickableItem::Describe(Fields& fields) {
    fields.Optional("debugHoldEdit", _debugHoldEdit);
    fields.Optional("moveSpeed", _moveSpeed);
    fields.Optional("rotateSpeed", _rotateSpeed);
    fields.Optional("physicsBody", _physicsBody);
}

void PickableItem::Initialize(nightlark::ItemStaticData& itemData) {
    _isHeavy = itemData.IsHeavy;
    _interactionLabel = LabelOf(itemData);
    _holdLocalPosition = itemData.HoldLocalPosition;
    _holdLocalRotation = itemData.HoldLocalRotation;
    _itemStaticData = &itemData;
    // Used directly as the lost fraction of speed: 0.25 costs a quarter.
    _speedPenaltyPercent = itemData.Weight;
    _rarity = itemData.Rarity;

    const Object& model = Instantiate(*itemData.Template, &Owner());
    _collider = model.Find<Collider>();
    _outline.Set(model.Find<Outline>());
    SetupCollider();
}

// Replaces the model's collider with one on the item's own object. The original is switched off so
// that the two don't both collide. A model collider that is neither box nor mesh leaves the item
// with none, and SetLoose then skips it.
void PickableItem::SetupCollider() {
    Collider* original = _collider.Get();
    if (!original) {
        Log::Error("Collider not assigned");
        return;
    }
    original->SetEnabled(false);
    _collider = nullptr;
    if (const auto* box = dynamic_cast<BoxCollider*>(original)) {
        // The centre goes from the model part's space through the world into the item's, and the
        // size takes the part's scale: a side of 2 at scale 0.5 becomes 1.
        const Vec3 center = Owner().ToLocal(box->Owner().ToWorld(box->Center()));
        _collider = &Owner().Add<BoxCollider>(center, box->Size() * box->Owner().Scale());
    } else if (const auto* mesh = dynamic_cast<MeshCollider*>(original)) {
        _collider = &Owner().Add<MeshCollider>(std::get<MeshShape>(mesh->Shape()).corners, true);
    }
}

void PickableItem::Interact(PlayerInteraction& player) {
    player.StartPickUp(*this);
}

const std::string& PickableItem::EnsureWorldItemId() {
    if (_worldItemId.empty()) {
        _worldItemId = NewGuid();
    }
    return _worldItemId;
}

void PickableItem::AttachToHand(Object& hand) {
    _currentHand = &hand;
    RemoveFromLootZones();
    SetLoose(false);
    Picked.Raise();
    Owner().SetParent(&hand);
    Owner().SetLocalPosition(_debugHoldEdit ? Vec3{} : _holdLocalPosition);
    Owner().SetLocalRotation(_debugHoldEdit ? Quat{} : FromEuler(_holdLocalRotation));
}

void PickableItem::UnpinByHand() {
    Owner().SetParent(nullptr);
    SetLoose(true);
    Dropped.Raise();
}

// The item is let loose first, because a kinematic body doesn't respond to an impulse. Old
// velocity is cleared so that the direction and force alone set the throw.
void PickableItem::Throw(Vec3 direction, float force) {
    UnpinByHand();
    if (_physicsBody) {
        StopMoving();
        _physicsBody->AddImpulse(Normalized(direction) * force);
    }
}

void PickableItem::PlaceToDisplaySlot(Object* point) {
    if (!point) {
        return;
    }
    // An item taken out of the hands through the inventory was hidden by PlayerInteraction, so it
    // has to be shown again.
    Owner().SetActive(true);
    RemoveFromLootZones();
    MarkPlacedInDisplaySlot();
    _currentHand = nullptr;
    Owner().SetParent(point);
    Owner().SetLocalPosition({});
    Owner().SetLocalRotation({});
    StopMoving();
    SetLoose(false);
    Dropped.Raise();
}

void PickableItem::RemoveFromLootZones() {
    for (VanLootZone* zone : FindAllInScene<VanLootZone>()) {
        zone->Remove(*this);
    }
}

void PickableItem::Update() {
    if (_debugHoldEdit && _currentHand) {
        EditHoldPose();
    }
}

void PickableItem::SetLoose(bool isLoose) const {
    if (_physicsBody) {
        _physicsBody->SetKinematic(!isLoose);
    }
    if (_collider) {
        _collider->SetEnabled(isLoose);
    }
}

void PickableItem::StopMoving() const {
    if (_physicsBody) {
        _physicsBody->SetVelocity({});
        _physicsBody->SetAngularVelocity({});
    }
}

void PickableItem::EditHoldPose() {
    const Vec3 move{Input::Axis("Horizontal"), KeyAxis(Key::E, Key::Q), Input::Axis("Vertical")};
    const Vec3 turn{KeyAxis(Key::I, Key::K), KeyAxis(Key::L, Key::J), KeyAxis(Key::O, Key::U)};
    Owner().SetPosition(Owner().Position() + move * _moveSpeed * Time::Delta());
    // The turn is multiplied on the left, so it goes about the world's axes and not the item's
    // own. At 120 degrees a second, a key held for half a second turns it by 60.
    Owner().SetRotation(FromEuler(turn * _rotateSpeed * Time::Delta()) * Owner().Rotation());
    if (Input::WasKeyPressed(Key::P)) {
        StoreHoldPose();
    }
}

void PickableItem::StoreHoldPose() {
    const Vec3 position = _currentHand->ToLocal(Owner().Position());
    // The hand's inverse rotation leaves the item's rotation relative to the hand, the form that
    // AttachToHand sets.
    const Vec3 angles = ToEuler(glm::inverse(_currentHand->Rotation()) * Owner().Rotation());
    Log::Info("SAVE POS: [{:.3f}, {:.3f}, {:.3f}]", position.x, position.y, position.z);
    Log::Info("SAVE ROT: [{:.1f}, {:.1f}, {:.1f}]", angles.x, angles.y, angles.z);
    _holdLocalPosition = position;
    _holdLocalRotation = angles;
    // The record is changed too, so items initialised from it later start with this pose.
    if (_itemStaticData) {
        _itemStaticData->HoldLocalPosition = position;
        _itemStaticData->HoldLocalRotation = angles;
    }
}

}  // namespace nightlark
