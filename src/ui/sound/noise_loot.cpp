/*
 * Ties an emitter to an item's Picked and Dropped events. Without such an item nothing is
 * subscribed.
 */
#include "ui/sound/noise_loot.h"

#include "gameplay/items/pickable_item.h"

namespace nightlark {

void NoiseLoot::Start() {
    if (auto* item = FindInParents<PickableItem>()) {
        Listen(item->Picked, [this] { _alaramEmitter->Play(); });
        Listen(item->Dropped, [this] { _alaramEmitter->Stop(); });
    }
}

}  // namespace nightlark
