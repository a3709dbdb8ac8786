/*
 * Offers an operation that finds the scene's HubController and opens it, or does nothing if there
 * is none.
 */
#include "ui/debug/temp_open_levels_button.h"

#include "core/flow/hub_controller.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"

namespace nightlark {

void TempOpenLevelsButton::Offer(Operations& operations) {
    operations.Add("OpenLevelsButton", [this] { OpenLevelsButton(); });
}

void TempOpenLevelsButton::Start() {
    // Compares the exact name, so renaming that scene needs a change here.
    if (ActiveSceneName() != "Hub") {
        Owner().SetActive(false);
    }
}

void TempOpenLevelsButton::OpenLevelsButton() {
    if (auto* map = FindInScene<HubController>()) {
        map->Open();
    }
}

}  // namespace nightlark
