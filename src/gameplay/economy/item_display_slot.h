// A place on the hub's shelves where the player can show off one item.
#pragma once

#include <string>

#include "gameplay/interaction/focus_outline.h"
#include "gameplay/interaction/interactable.h"
#include "gameplay/persistence/item_restorer.h"

namespace nightlark {

// _placedItem alone tells whether the slot is taken: the label, Interact and saving go by it.
class ItemDisplaySlot final : public ItemRestorer, public IInteractable, public ISavedProgress {
public:
    void Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService,
                   ISaveLoadService& saveLoadService);

    const std::string& SavedId() const { return _slotId; }

    std::string InteractionLabel() const override {
        return _placedItem ? "Take item" : "Place item";
    }
    // True even with nothing to place or no free hand, since Interact answers those cases with a
    // hint.
    bool CanInteract() const override { return true; }
    void Interact(PlayerInteraction& player) override;
    void EnableForPlayer() override { _outline.Show(true); }
    void DisableForPlayer() override { _outline.Show(false); }

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override;

private:
    // False for a null item, which leaves the slot unchanged.
    bool TryPlace(PickableItem* item);
    bool IsOwn(const DisplaySlotData& record) const;
    void Save() const;

    // Identifies the slot's record together with the active scene, so two slots in one scene must
    // not share an id, or each would erase the other's record.
    std::string _slotId;
    Ref<Object> _itemPoint;
    FocusOutline _outline;
    ISaveLoadService* _saveLoadService = nullptr;
    Ref<PickableItem> _placedItem;
};

}  // namespace nightlark
