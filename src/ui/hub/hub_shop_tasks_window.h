// The hub's computer: a window with the tool shop on one tab and the tasks on the other.
#pragma once

#include "ui/hub/computer_tab_view.h"
#include "ui/hub/money_bar_view.h"
#include "ui/hub/shop_tab_view.h"
#include "ui/hub/tasks_tab_view.h"
#include "ui/kit/base_window.h"

namespace nightlark {

class IAdsService;
class IPersistentProgressService;
class ITutorialService;

// Construct must run before Open or a tab switch does useful work, since it hands both tabs their
// services. Which tab is current is not stored: the active flag of the shop tab's object is the
// only record of it.
class HubShopTasksWindow final : public BaseWindow {
public:
    void Construct(IShopService& shopService, ITaskService& taskService,
                   IStaticDataService& staticDataService, IUIFactory& uiFactory,
                   IPersistentProgressService& progressService, ITutorialService& tutorialService,
                   IAdsService& adsService);

    void Open() override;
    void Close() override;

    void Describe(Fields& fields) override;

private:
    enum class Tab { Shop, Tasks };

    void OpenTab(Tab tab);
    void RefreshActiveTab();
    void RefreshMoney();
    void OnCloseClicked();

    Ref<MobileButton> _closeButton;
    Ref<MobileButton> _shopTabButton;
    Ref<MobileButton> _tasksTabButton;
    // Optional, unlike the other references. When it is empty the task tab gets a null pointer and
    // pays rewards without a flight.
    Ref<MoneyFlyAnimation> _moneyFlyAnimation;
    Ref<MoneyBarView> _moneyBarView;
    Ref<ShopTabView> _shopTabView;
    Ref<TasksTabView> _tasksTabView;
    // These two are the tab heads that grow and shrink; the views above hold the tabs' contents.
    Ref<ComputerTabView> _shopTabVisual;
    Ref<ComputerTabView> _tasksTabVisual;
    // The three services are borrowed, not owned, and stay null until Construct.
    IPersistentProgressService* _progressService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    IAdsService* _adsService = nullptr;
    // Set by the first Open and kept from then on, so that the close inside Construct is not
    // reported as the player's.
    bool _wasOpened = false;
};

}  // namespace nightlark
