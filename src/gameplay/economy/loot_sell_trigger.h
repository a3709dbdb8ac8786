// The hub's green zone: it sells whatever is dropped or thrown into it.
#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/render/particle_effect.h"

namespace nightlark {

class ILootSellService;

class LootSellTrigger final : public Component {
public:
    void Constract(ILootSellService& lootSellService) { _lootSellService = &lootSellService; }

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    SoundRef _sellSound;
    SoundRef _sellEpicSound;  // for epic and legendary items
    Ref<ParticleEffect> _sellParticle;
    ILootSellService* _lootSellService = nullptr;
};

}  // namespace nightlark
