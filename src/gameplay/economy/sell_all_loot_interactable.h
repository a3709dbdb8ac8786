// The stand beside the hub's van that sells everything in it.
#pragma once

#include "engine/audio/sound_ref.h"
#include "gameplay/interaction/interactable.h"
#include "gameplay/van/van_loot_zone.h"

namespace nightlark {

class ILootSellService;

class SellAllLootInteractable final : public Component, public IInteractable {
public:
    std::string InteractionLabel() const override { return "Sell everything"; }
    // Stays usable with nothing to sell; Interact then returns without a sound.
    bool CanInteract() const override { return true; }
    void Interact(PlayerInteraction& player) override;
    // Gaining or losing the focus shows nothing on the stand itself.
    void EnableForPlayer() override {}
    void DisableForPlayer() override {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<VanLootZone> _vanLootZone;
    SoundRef _sellSound;
    // Looked up in OnCreate; while it is null, Interact sells nothing.
    ILootSellService* _lootSellService = nullptr;
};

}  // namespace nightlark
