/*
 * Links the player's input, hands and inventory: it starts pickups, shows the carried item at the
 * hold point and releases it. Picking up changes the inventory first; its ActiveItemChanged event
 * then calls ShowItemInHand, which swaps the visible item. Releasing goes through LetGo, where the
 * same event hides the item before it is set free. Progress actions are passed on to the runner.
 * Initialize must run first, since it connects the input and inventory events.
 */
#include "gameplay/items/player_interaction.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gameplay/interaction/interaction_system.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/inventory/player_inventory.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/tools/special_item_inventory.h"
#include "monetization/lockpick_reward_offer_requester.h"
#include "player/body/mobile_fpc_input.h"
#include "player/hands/player_animator_controller.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

constexpr float PickUpClipSpeed = 3;
constexpr float WallClearance = 0.25f;  // metres

}  // namespace

void PlayerInteraction::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("holdPoint", _holdPoint);
    fields.Required("pickUpClip", _pickUpClip);
    fields.Required("camera", _camera);
    fields.Required("throwForce", _throwForce);
    fields.Optional("wallMask", _wallMask);
    fields.Required("inventory", _inventory);
    fields.Required("specialItemInventory", _specialItemInventory);
    fields.Required("progressActionRunner", _progressActionRunner);
    fields.Optional("lockpickRewardOfferRequester", _lockpickRewardOfferRequester);
}

void PlayerInteraction::Initialize(MobileFPCInput& input, ITutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    ListenWhileEnabled(input.ReleasePressed, [this] { LetGo(&PickableItem::UnpinByHand); });
    ListenWhileEnabled(input.ThrowPressed, [this] {
        LetGo([this](PickableItem& item) { item.Throw(_camera->Owner().Forward(), _throwForce); });
    });
    ListenWhileEnabled(_inventory->ActiveItemChanged,
                       [this](PickableItem* item) { ShowItemInHand(item); });
}

bool PlayerInteraction::StartPickUp(PickableItem& item) {
    if (_specialItemInventory->HasActiveItem()) {
        ShowInteractionHint("Сначала уберите спецпредмет");
        return false;
    }
    if (!_inventory->TryPickUp(&item)) {
        return false;
    }
    ItemPicked.Raise(item);
    if (_tutorialService) {
        _tutorialService->Report(TutorialEventType::ItemPickedUp);
    }
    // Set before the clip starts, so that its Take mark finds the item in OnPick.
    _pendingItem = &item;
    _animator->PlayClip(_pickUpClip, HandsAnimationSettings::Hand::Right, PickUpClipSpeed, nullptr,
                        {{"Take", [this] { OnPick(); }}, {"Done", [this] { ResetHands(); }}});
    return true;
}

// The item comes back hidden and still parented to the hold point, because the event raised on the
// way only hides it. The caller has to show and place it, as PickableItem::PlaceToDisplaySlot
// does.
PickableItem* PlayerInteraction::ExtractActiveItemForPlacement() const {
    return _inventory->ExtractActiveItemForPlacement();
}

void PlayerInteraction::ResetHands() const {
    _animator->ResetHands();
}

bool PlayerInteraction::TryRunProgressAction(float duration,
                                             std::function<void()> completed) const {
    return _progressActionRunner->TryRun(duration, std::move(completed));
}

bool PlayerInteraction::TryRunManualProgressAction(float duration,
                                                   std::function<void()> completed) const {
    return _progressActionRunner->TryRunManualCountdown(duration, std::move(completed));
}

void PlayerInteraction::ReduceProgressActionTime(float seconds) const {
    _progressActionRunner->ReduceManualRemainingTime(seconds);
}

void PlayerInteraction::CancelProgressAction() const {
    _progressActionRunner->Cancel();
}

void PlayerInteraction::ShowInteractionHint(std::string text) const {
    Require<InteractionSystem>().ShowHint(std::move(text));
}

void PlayerInteraction::TryShowLockpickRewardOffer() const {
    Log::Info("[PlayerInteraction] TryShowLockpickRewardOffer called.");
    if (!_lockpickRewardOfferRequester) {
        Log::Warning("[PlayerInteraction] LockpickRewardOfferRequester is not assigned.");
        return;
    }
    const bool isShown = _lockpickRewardOfferRequester->TryShow();
    Log::Info("[PlayerInteraction] Lockpick reward offer shown: {}", isShown ? "True" : "False");
}

void PlayerInteraction::OnPick() {
    // It may have been thrown, pocketed, shelved or lost since the clip began.
    PickableItem* item = std::exchange(_pendingItem, {}).Get();
    if (item && item == _inventory->ItemInHands()) {
        ShowItemInHand(item);
    }
}

void PlayerInteraction::ShowItemInHand(PickableItem* item) {
    // The same item isn't hidden when it is shown again; null only hides the last one.
    if (_visibleItem && _visibleItem != item) {
        _visibleItem->HideInInventory();
    }
    _visibleItem = item;
    if (item) {
        item->ShowFromInventory();
        item->AttachToHand(*_holdPoint);
    }
}

// Releases the carried item by `free`, either UnpinByHand or a throw. Does nothing while a special
// item is active or the hands are empty.
void PlayerInteraction::LetGo(const std::function<void(PickableItem&)>& free) {
    if (_specialItemInventory->HasActiveItem()) {
        return;
    }
    PickableItem* item = _inventory->DropActiveItem();
    if (!item) {
        return;
    }
    // DropActiveItem raised ActiveItemChanged with null, which hid the item.
    item->ShowFromInventory();
    // Comes before `free`, which turns the collider and physics on: the item must not start inside
    // or behind a wall.
    PullOutOfWalls(item->Owner());
    free(*item);
    const auto* root =
        ActiveSceneName() == HubSceneKey ? FindInScene<HubDroppedItemsRoot>() : nullptr;
    if (root) {
        // Comes after `free`, because UnpinByHand clears the parent.
        item->Owner().SetParent(&root->Owner());
    }
}

// Casts from the eye to just past the item. If the item is 0.6 m away and a wall 0.5 m, the ray is
// 0.85 m long and hits; the item goes to 0.25 m from the eye, then 0.125 m along the flattened
// wall normal. A wall nearer than 0.25 m would give a negative distance, so the item is then
// placed from the eye itself.
void PlayerInteraction::PullOutOfWalls(Object& item) const {
    // A held item meets nothing, so close to a wall it is really on the far side, and would be
    // lost.
    const Vec3 eye = _camera->Owner().Position();
    const Ray reach{eye, Normalized(item.Position() - eye)};
    const float length = glm::distance(eye, item.Position()) + WallClearance;
    if (const auto wall = Physics::CastRay(reach, length, _wallMask, Triggers::Ignore)) {
        item.SetPosition(reach.At(std::max(wall->distance - WallClearance, 0.0f)) +
                         Flattened(wall->normal) * (WallClearance / 2));
    }
}

}  // namespace nightlark
