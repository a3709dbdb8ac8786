// A chest that swings open, shoots out random loot of its level and shrinks away.
#pragma once

#include <string>
#include <vector>

#include "core/static_data/enums.h"
#include "engine/render/particle_effect.h"
#include "engine/tween/tween.h"
#include "gameplay/interaction/focus_outline.h"
#include "gameplay/interaction/interactable.h"

namespace nightlark {

class IGameFactory;
class IStaticDataService;
class ItemStaticData;

// One line of the loot list: so many items, each drawn separately from the level's items of this
// rarity. A count of zero shoots nothing and adds no time.
class ChestLootEntry {
public:
    // The type is written with its namespace because the method's own name hides it inside the
    // class.
    nightlark::Rarity Rarity() const { return _rarity; }
    int Count() const { return _count; }

    void Describe(Fields& fields) {
        fields.Optional("rarity", _rarity);
        fields.Optional("count", _count);
    }

private:
    nightlark::Rarity _rarity = nightlark::Rarity::Common;
    int _count = 1;
};

// Two flags hold the state. _isLockpicking comes and goes with each attempt, while _isOpened is
// set once and never cleared here, so an opened chest refuses any further interaction.
class LootChest final : public Component,
                        public IInteractable,
                        public ILockpickable,
                        public ISpecialItemTarget {
public:
    /// It has started to open.
    Event<> Opened;
    /// Its last shot is due.
    Event<> LootDropped;

    // Keeps plain pointers and owns neither service, so both must outlive the chest's use of them.
    // Call it before the chest can open, since Shoot uses the factory without checking it.
    void Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService);

    std::string InteractionLabel() const override {
        return _requiresLockpick ? _lockedLabel : _openLabel;
    }
    // Also false during a lockpick attempt, which keeps a second interaction from starting over
    // it.
    bool CanInteract() const override { return !_isOpened && !_isLockpicking; }
    void Interact(PlayerInteraction& player) override;
    void EnableForPlayer() override { _outline.Show(true); }
    void DisableForPlayer() override { _outline.Show(false); }

    // CanInteract brings in the other two conditions: not opened yet, and no attempt under way.
    bool CanStartLockpick() const override { return _requiresLockpick && CanInteract(); }
    bool IsLockpickSuccessGuaranteed() const override { return false; }
    // Copies the lock setting instead of setting true, so a chest without a lock is not blocked by
    // an attempt it does not need.
    void BeginLockpick() override { _isLockpicking = _requiresLockpick; }
    void CompleteLockpick() override;
    // Makes the chest available again; the lock stays, so another attempt can follow.
    void CancelLockpick() override { _isLockpicking = false; }

    bool CanUse(const SpecialItemStaticData* item) const override;
    std::string GetInteractionLabel(const SpecialItemStaticData* /*item*/) const override {
        return _lockpickLabel;
    }
    void EnableForSpecialItem(const SpecialItemStaticData* /*item*/) override {
        _outline.Show(true);
    }
    void DisableForSpecialItem() override { _outline.Show(false); }

    const std::vector<ChestLootEntry>& LootEntries() const { return _lootEntries; }
    // Does not look at the lock: the caller decides whether the chest may open.
    void Open();
    /// Makes one item and sends it flying.
    Object& Shoot(ItemStaticData& item);

    void Describe(Fields& fields) override;

private:
    void PlayOpenSequence();
    float LootTime() const;
    void PlayOpenParticle();
    void ShootLoot();

    std::string _openLabel = "Открыть сундук";
    std::string _lockedLabel = "Нужна отмычка";
    std::string _lockpickLabel = "Взломать сундук";
    // Stays as configured even after a successful pick; _isOpened is what then rules out another
    // attempt.
    bool _requiresLockpick = true;
    std::vector<ChestLootEntry> _lootEntries;
    Ref<Object> _spawnPoint;          // loot flies along its forward axis; the chest when left out
    float _shootForce = 4;            // newton-seconds
    float _shootUpForce = 2;          // how much the shot leans upward
    float _betweenItemDelay = 0.08f;  // seconds
    FocusOutline _outline;
    Ref<ParticleEffect> _openParticle;
    Ref<Object> _lid;
    Vec3 _openedLidRotation{-90, 0, 0};  // degrees
    float _lidOpenDuration = 0.35f;      // seconds
    // OutBack runs past its goal and returns, so the lid swings a little too far before it
    // settles.
    Ease _lidOpenEase = Ease::OutBack;
    float _shakeDuration = 0.35f;  // seconds
    // Used for all three axes alike, so the chest shakes in depth as well.
    float _shakeStrength = 0.12f;  // metres
    int _shakeVibrato = 12;
    float _delayBeforeDisappear = 0.35f;  // seconds
    float _disappearDuration = 0.2f;      // seconds
    Ease _disappearEase = Ease::InBack;

    // Null until Construct runs, which ShootLoot checks before it reads the level.
    IGameFactory* _gameFactory = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    bool _isOpened = false;
    bool _isLockpicking = false;
};

}  // namespace nightlark
