/*
 * Passes a chest's `Opened` event on to the tutorial while the component is enabled.
 */
#include "ui/tutorial/reporters/tutorial_chest_reporter.h"

#include "gameplay/chests/loot_chest.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void TutorialChestReporter::Describe(Fields& fields) {
    fields.Optional("chest", _chest);
}

void TutorialChestReporter::OnEnable() {
    // With no chest assigned or found, nothing is listened to.
    if (auto* chest = _chest ? _chest.Get() : Find<LootChest>()) {
        ListenWhileEnabled(chest->Opened, [] { ReportToTutorial(TutorialEventType::ChestOpened); });
    }
}

}  // namespace nightlark
