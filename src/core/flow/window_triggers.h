// The trigger volumes that open the mission-end window, the map and the computer.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nightlark {

class HubController;
class HubShopTasksWindow;
class IAdsService;
class IPersistentProgressService;
class IShopService;
class IStaticDataService;
class ITaskService;
class ITutorialService;
class IUIFactory;

/// It does not check what entered: its layer meets only the player.
class FinalTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Opens the hub map that it was given, rather than whichever one a search of the scene finds.
class StartLevelTrigger final : public Component {
public:
    /// Entries before this are ignored.
    void Construct(HubController& hubController);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<HubController> _hubController;
};

class HubShopTasksOverlayTrigger final : public Component {
public:
    /// Entries before this are ignored.
    void Construct(IUIFactory& uiFactory, IShopService& shopService, ITaskService& taskService,
                   IStaticDataService& staticDataService,
                   IPersistentProgressService& progressService, ITutorialService& tutorialService,
                   IAdsService& adsService, Object* uiParent);

private:
    void OnTriggerEnter(Collider& other) override;

    std::function<HubShopTasksWindow&()> _createWindow;
    ITutorialService* _tutorialService = nullptr;
    Ref<HubShopTasksWindow> _window;  // made at the first visit
};

}  // namespace nightlark
