/*
 * Opens windows when a collider enters a trigger in the scene. HubState constructs the two hub
 * triggers, which do nothing before that and then react only to the player, and only while no
 * window is open. FinalTrigger needs no such set-up, because it looks up its window in the scene.
 */
#include "core/flow/window_triggers.h"

#include <algorithm>

#include "core/factories/ui_factory.h"
#include "core/flow/final_controller.h"
#include "core/flow/hub_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "gameplay/items/player_interaction.h"
#include "monetization/event_sender.h"
#include "ui/hub/hub_shop_tasks_window.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

// One window at a time: a spot stepped on while another window is up opens nothing, and opens its
// own when it is next stepped on.
bool AWindowIsUp() {
    // Searches the whole scene, so the callers test it last, after the cheaper checks.
    return std::ranges::any_of(FindAllInScene<BaseWindow>(), &BaseWindow::IsOpen);
}

}  // namespace

void FinalTrigger::OnTriggerEnter(Collider& /*other*/) {
    // The window is looked up on each entry, and nothing happens if there is none.
    if (auto* window = FindInScene<FinalController>()) {
        window->Open();
    }
}

void StartLevelTrigger::Construct(HubController& hubController) {
    _hubController = &hubController;
}

void StartLevelTrigger::OnTriggerEnter(Collider& other) {
    // The search goes up through the parents, so a collider on a child object of the player counts
    // too.
    if (_hubController && other.FindInParents<PlayerInteraction>() && !AWindowIsUp()) {
        _hubController->Open();
    }
}

void HubShopTasksOverlayTrigger::Construct(IUIFactory& uiFactory, IShopService& shopService,
                                           ITaskService& taskService,
                                           IStaticDataService& staticDataService,
                                           IPersistentProgressService& progressService,
                                           ITutorialService& tutorialService,
                                           IAdsService& adsService, Object* uiParent) {
    _tutorialService = &tutorialService;
    // The services are captured by reference, which binds to the services themselves, so they must
    // outlive this trigger. The parent is a pointer parameter that ends with this call, so it is
    // captured by value as a Ref.
    _createWindow = [&, parent = Ref(uiParent)]() -> HubShopTasksWindow& {
        HubShopTasksWindow& window = uiFactory.CreateHubShopTasksWindow(parent.Get());
        window.Construct(shopService, taskService, staticDataService, uiFactory, progressService,
                         tutorialService, adsService);
        return window;
    };
}

void HubShopTasksOverlayTrigger::OnTriggerEnter(Collider& other) {
    if (!_createWindow || !other.FindInParents<PlayerInteraction>() || AWindowIsUp()) {
        return;
    }
    if (auto* events = EventSender::Instance()) {
        // Comes after the checks, so it counts openings and not every step onto the spot.
        events->ReportOpenShop("hub_shop");
    }
    // The window is built at the first opening and reused after that.
    if (!_window) {
        _window = &_createWindow();
    }
    _window->Open();
    _tutorialService->Report(TutorialEventType::ComputerOpened);
}

}  // namespace nightlark
