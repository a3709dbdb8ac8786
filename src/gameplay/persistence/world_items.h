// Saves and restores the items that lie about the hub, and restores those in its van.
#pragma once

#include "gameplay/persistence/item_restorer.h"

namespace nightlark {

class WorldItemsSaver final : public Component, public ISavedProgress {
public:
    void LoadProgress(PlayerProgress& /*progress*/) override {}
    /// Only in the hub. Afterwards every free item there is in exactly one of the two lists.
    void UpdateProgress(PlayerProgress& progress) override;
};

class WorldItemsRestorer final : public ItemRestorer, public ISavedProgressReader {
public:
    void LoadProgress(PlayerProgress& progress) override;
};

class VanStoredItemsRestorer final : public ItemRestorer, public ISavedProgressReader {
public:
    void LoadProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override { fields.Required("vanRoot", _vanRoot); }

private:
    Ref<Object> _vanRoot;  // its van's loot zone is on it or on one of its parents
};

}  // namespace nightlark
