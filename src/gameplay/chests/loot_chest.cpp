/*
 * Runs a chest from the player's touch to its removal. Interact opens an unlocked chest at once,
 * while a locked one shows a hint and opens through CompleteLockpick. Both ways lead to Open,
 * which lets the first call through and starts one tween sequence. That sequence turns the lid,
 * shakes the chest, releases the effect and the loot, raises LootDropped, then shrinks the chest
 * and destroys its object. Construct has to supply the services before the loot is due.
 */
#include "gameplay/chests/loot_chest.h"

#include "core/factories/game_factory.h"
#include "core/static_data/static_data_service.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "gameplay/items/player_interaction.h"
#include "monetization/event_sender.h"

namespace nightlark {
namespace {

constexpr float Scatter = 0.35f;  // how far a shot strays sideways

}  // namespace

void LootChest::Describe(Fields& fields) {
    fields.Optional("openLabel", _openLabel);
    fields.Optional("lockedLabel", _lockedLabel);
    fields.Optional("lockpickLabel", _lockpickLabel);
    fields.Optional("requiresLockpick", _requiresLockpick);
    fields.Optional("lootEntries", _lootEntries);
    fields.Optional("spawnPoint", _spawnPoint);
    fields.Optional("shootForce", _shootForce);
    fields.Optional("shootUpForce", _shootUpForce);
    fields.Optional("betweenItemDelay", _betweenItemDelay);
    fields.Optional("outline", _outline);
    fields.Optional("openParticle", _openParticle);
    fields.Optional("lid", _lid);
    fields.Optional("openedLidRotation", _openedLidRotation);
    fields.Optional("lidOpenDuration", _lidOpenDuration);
    fields.Optional("lidOpenEase", _lidOpenEase);
    fields.Optional("shakeDuration", _shakeDuration);
    fields.Optional("shakeStrength", _shakeStrength);
    fields.Optional("shakeVibrato", _shakeVibrato);
    fields.Optional("delayBeforeDisappear", _delayBeforeDisappear);
    fields.Optional("disappearDuration", _disappearDuration);
    fields.Optional("disappearEase", _disappearEase);
}

void LootChest::Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService) {
    _gameFactory = &gameFactory;
    _staticDataService = &staticDataService;
}

void LootChest::Interact(PlayerInteraction& player) {
    if (!CanInteract()) {
        return;
    }
    if (_requiresLockpick) {
        player.ShowInteractionHint(_lockedLabel);
        player.TryShowLockpickRewardOffer();
    } else {
        Open();
    }
}

void LootChest::CompleteLockpick() {
    // Cleared here too, because Open returns before it touches this flag when the chest is already
    // open.
    _isLockpicking = false;
    Open();
}

bool LootChest::CanUse(const SpecialItemStaticData* item) const {
    return item && item->UseType() == SpecialItemUseType::Lockpick && _requiresLockpick &&
           !_isOpened;
}

void LootChest::Open() {
    // Sets the flag and tests its old value in one step, so the report, the event and the sequence
    // happen once however often this is called.
    if (std::exchange(_isOpened, true)) {
        return;
    }
    _isLockpicking = false;
    if (auto* events = EventSender::Instance()) {
        events->ReportChestOpened();
    }
    // Raised before the sequence is built, so listeners hear of the opening ahead of the loot.
    Opened.Raise();
    _outline.Show(false);
    PlayOpenSequence();
}

// The sequence has the chest's object as its target and dies with it, so the callbacks that
// capture this do not run afterwards. With the default times and three items, the loot starts at
// 0.7 seconds, LootDropped comes at 0.94, the shrinking starts at 1.29 and the object goes at
// 1.49.
void LootChest::PlayOpenSequence() {
    Sequence sequence(Owner());
    if (_lid) {
        sequence.Append(TweenLocalRotation(*_lid, FromEuler(_openedLidRotation), _lidOpenDuration)
                            .SetEase(_lidOpenEase));
    }
    // Without a lid the sequence starts here. The shake's randomness is not given and stays at its
    // default of 90 degrees.
    sequence
        .Append(TweenShakePosition(Owner(), {_shakeDuration, Vec3(_shakeStrength), _shakeVibrato}))
        .AppendCallback([this] {
            PlayOpenParticle();
            ShootLoot();
        })
        .AppendInterval(LootTime())
        .AppendCallback([this] { LootDropped.Raise(); })
        .AppendInterval(_delayBeforeDisappear)
        .Append(TweenScale(Owner(), Vec3(0), _disappearDuration).SetEase(_disappearEase))
        .OnComplete([this] { Destroy(Owner()); });
}

// Allows one delay for every item listed: counts of 2 and 1 at 0.08 seconds make 0.24, while the
// shots are due at 0, 0.08 and 0.16.
float LootChest::LootTime() const {
    float time = 0;
    for (const ChestLootEntry& entry : _lootEntries) {
        time += _betweenItemDelay * static_cast<float>(entry.Count());
    }
    return time;
}

void LootChest::PlayOpenParticle() {
    if (!_openParticle) {
        return;
    }
    // It leaves the chest in order to outlive it.
    Object& effect = _openParticle->Owner();
    effect.SetParent(nullptr);
    effect.SetActive(true);
    _openParticle->Play();
    // The effect is the target, not the chest, or the clean-up would be lost when the chest is
    // destroyed.
    DelayedCall(effect, _openParticle->Duration(), [&effect] { Destroy(effect); });
}

// When a service or the level record is absent, this logs and shoots nothing; the sequence still
// runs on and removes the chest.
void LootChest::ShootLoot() {
    if (!_gameFactory || !_staticDataService) {
        Log::Error("[LootChest] Construct was not called.");
        return;
    }
    const LevelStaticData* level = _staticDataService->ForLevel(ActiveSceneName());
    if (!level) {
        Log::Error("[LootChest] The scene \"{}\" has no level record.", ActiveSceneName());
        return;
    }
    float delay = 0;
    for (const ChestLootEntry& entry : _lootEntries) {
        for (int i = 0; i < entry.Count(); ++i) {
            // A draw that finds no item is skipped without using up a delay, so the next shot
            // moves forward in time.
            if (ItemStaticData* item = RandomItemOf(entry.Rarity(), level->Items)) {
                // The component is the target, so shots still pending die with it. They run on
                // unscaled time, which a slowed game clock does not hold back. The item pointer is
                // kept until the shot, so the item must live that long.
                DelayedCall(*this, delay, [this, item] { Shoot(*item); }).OnUnscaledTime();
                delay += _betweenItemDelay;
            }
        }
    }
}

Object& LootChest::Shoot(ItemStaticData& item) {
    const Object& muzzle = _spawnPoint ? *_spawnPoint : Owner();
    const Quat rotation = AngleAxis(GameRandom().Range(0, 360), WorldUp);
    Object& shot = _gameFactory->CreateItem(item, muzzle.Position(), rotation);
    // An item without a physics body simply appears at the muzzle.
    if (auto* body = shot.FindInChildren<PhysicsBody>()) {
        const Vec3 aside = Normalized(Flattened(GameRandom().InsideUnitSphere()));
        // The sum is normalised before the force is applied, so the upward part changes the
        // direction and not the strength. With a level muzzle, an upward part of 2 and no scatter,
        // an impulse of 4 splits into about 3.6 up and 1.8 forward.
        body->AddImpulse(Normalized(muzzle.Forward() + aside * Scatter + WorldUp * _shootUpForce) *
                         _shootForce);
    }
    return shot;
}

}  // namespace nightlark
