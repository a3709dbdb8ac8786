/*
 * Watches an inventory's active item while enabled, and reports to the tutorial when the new item
 * is a lockpick. Without an inventory it does nothing.
 */
#include "ui/tutorial/reporters/tutorial_special_item_selection_reporter.h"

#include "core/static_data/special_item_static_data.h"
#include "gameplay/tools/special_item_inventory.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void TutorialSpecialItemSelectionReporter::Describe(Fields& fields) {
    fields.Optional("inventory", _inventory);
}

void TutorialSpecialItemSelectionReporter::OnEnable() {
    auto* inventory = _inventory ? _inventory.Get() : Find<SpecialItemInventory>();
    if (!inventory) {
        return;
    }
    ListenWhileEnabled(inventory->ActiveItemChanged, [](const SpecialItemStaticData* tool) {
        // The change can arrive with a null tool, so that is tested before its use type is read.
        if (tool && tool->UseType() == SpecialItemUseType::Lockpick) {
            ReportToTutorial(TutorialEventType::LockpickSelected);
        }
    });
}

}  // namespace nightlark
