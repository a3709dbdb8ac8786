/*
 * Shows the loot tally each time the window opens, and passes the van's items to the mission
 * service when the start button is released. `Construct` must run before that, because it stores
 * the service and connects the buttons.
 */
#include "core/flow/final_controller.h"

#include "engine/scene/world.h"
#include "gameplay/van/mission_complete_service.h"
#include "gameplay/van/van_loot_zone.h"

namespace nightlark {

void FinalController::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("startButton", _startButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("collectedItemText", _collectedItemText);
    fields.Required("totalText", _totalText);
    fields.Required("emitter", _emitter);
}

void FinalController::Construct(ILevelSelectionHandler& /*levelSelectionHandler*/,
                                IMissionCompleteService& missionCompleteService,
                                ITutorialService& /*tutorialService*/,
                                IAdsService& /*adsService*/) {
    _missionCompleteService = &missionCompleteService;
    Listen(_startButton->PointerUp, [this] { StartSelectedLevel(); });
    Listen(_closeButton->PointerUp, [this] { Close(); });
}

void FinalController::Open() {
    BaseWindow::Open();
    // Looks again in case `Start` found no van or has not run yet.
    FindVan();
    const LootTally loot = TallyLoot(_vanLootZone.Get());
    _collectedItemText->SetText(
        fmt::format("Collected items: <color=#FFDB02><size=120%>{}</size></color>/{}", loot.inVan,
                    loot.inScene));
    // With 3 of 10 items in the van, worth 450, the texts read "Collected items: 3/10" and "Total:
    // $450", apart from the markup.
    _totalText->SetText(
        fmt::format("Total: <color=#00FF05><size=115%>$</size></color>"
                    "<color=#FFDB02><size=120%>{}</size></color>",
                    loot.valueInVan));
}

void FinalController::StartSelectedLevel() {
    // Sets the flag and tests its old value in one step, so a second release of the button does
    // nothing.
    if (std::exchange(_hasCompleted, true)) {
        return;
    }
    _emitter->Play();
    if (_vanLootZone) {
        _missionCompleteService->CompleteMission(_vanLootZone->Items(), _vanLootZone->LootRoot());
    } else {
        // Without a van the mission still completes, with no items and this window's object as the
        // root.
        _missionCompleteService->CompleteMission({}, Owner());
    }
}

void FinalController::FindVan() {
    if (!_vanLootZone) {
        _vanLootZone = FindInScene<VanLootZone>();
    }
}

}  // namespace nightlark
