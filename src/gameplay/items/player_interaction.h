// The player's hands: they take, show, drop and throw items, and pass on hints and timed actions.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace nightlark {

class AnimationClip;
class Camera;
class ITutorialService;
class LockpickRewardOfferRequester;
class MobileFPCInput;
class PickableItem;
class PlayerAnimatorController;
class PlayerInventory;
class ProgressActionRunner;
class SpecialItemInventory;

class PlayerInteraction final : public Component {
public:
    Event<PickableItem&> ItemPicked;

    void Initialize(MobileFPCInput& input, ITutorialService& tutorialService);

    /// False with a tool selected or with full hands.
    bool StartPickUp(PickableItem& item);
    PickableItem* VisibleItem() const { return _visibleItem.Get(); }
    PickableItem* ExtractActiveItemForPlacement() const;
    void ResetHands() const;
    float ThrowForce() const { return _throwForce; }

    bool TryRunProgressAction(float duration, std::function<void()> completed) const;
    bool TryRunManualProgressAction(float duration, std::function<void()> completed) const;
    void ReduceProgressActionTime(float seconds) const;
    void CancelProgressAction() const;

    void ShowInteractionHint(std::string text) const;
    void TryShowLockpickRewardOffer() const;

    void Describe(Fields& fields) override;

private:
    void OnPick();
    void ShowItemInHand(PickableItem* item);
    void LetGo(const std::function<void(PickableItem&)>& free);
    void PullOutOfWalls(Object& item) const;

    Ref<PlayerAnimatorController> _animator;
    Ref<Object> _holdPoint;
    const AnimationClip* _pickUpClip = nullptr;
    Ref<Camera> _camera;
    float _throwForce = 0;  // newton-seconds
    LayerMask _wallMask;    // what an item must not be let go inside or behind
    Ref<PlayerInventory> _inventory;
    Ref<SpecialItemInventory> _specialItemInventory;
    Ref<ProgressActionRunner> _progressActionRunner;
    Ref<LockpickRewardOfferRequester> _lockpickRewardOfferRequester;

    ITutorialService* _tutorialService = nullptr;
    Ref<PickableItem> _visibleItem;
    Ref<PickableItem> _pendingItem;  // waits for the clip's "Take" moment
};

}  // namespace nightlark
