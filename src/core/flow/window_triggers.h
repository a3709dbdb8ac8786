// The trigger volumes that open the mission-end window, the map and the computer.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nightlark {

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

class StartLevelTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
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
