/*
 * Ties the shop and task tabs, the money bar and the close button into one window. Construct wires
 * the buttons and builds both tabs, then leaves the window closed on the shop tab. From then on
 * Open and each tab switch refresh only the tab that is showing, while money changes reach the bar
 * through an event. The close button goes through an ad request, and the window closes in its
 * callback.
 */
#include "ui/hub/hub_shop_tasks_window.h"

#include "core/progress/persistent_progress_service.h"
#include "monetization/ads_service.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void HubShopTasksWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("shopTabButton", _shopTabButton);
    fields.Required("tasksTabButton", _tasksTabButton);
    fields.Optional("moneyFlyAnimation", _moneyFlyAnimation);
    fields.Required("moneyBarView", _moneyBarView);
    fields.Required("shopTabView", _shopTabView);
    fields.Required("tasksTabView", _tasksTabView);
    fields.Required("shopTabVisual", _shopTabVisual);
    fields.Required("tasksTabVisual", _tasksTabVisual);
}

void HubShopTasksWindow::Construct(IShopService& shopService, ITaskService& taskService,
                                   IStaticDataService& staticDataService, IUIFactory& uiFactory,
                                   IPersistentProgressService& progressService,
                                   ITutorialService& tutorialService, IAdsService& adsService) {
    // The pointers are stored before anything else because RefreshMoney, OpenTab and Close below
    // rely on the window's state. The services are not owned and must outlive the window.
    _progressService = &progressService;
    _tutorialService = &tutorialService;
    _adsService = &adsService;

    Listen(_closeButton->PointerUp, [this] { OnCloseClicked(); });
    Listen(_shopTabButton->PointerUp, [this] { OpenTab(Tab::Shop); });
    Listen(_tasksTabButton->PointerUp, [this] { OpenTab(Tab::Tasks); });
    // Without progress at this point there is no subscription, and the bar is filled by
    // RefreshMoney when the window opens.
    if (PlayerProgress* progress = progressService.Progress()) {
        Listen(progress->MoneyChanged, [this](int money) { _moneyBarView->SetMoney(money); });
    }
    RefreshMoney();

    _shopTabView->Construct(shopService, staticDataService, uiFactory);
    _tasksTabView->Construct(taskService, uiFactory, _moneyFlyAnimation.Get());
    Listen(_shopTabView->NotEnoughMoney, [this] { _moneyBarView->PlayNotEnoughMoney(); });
    // This comes after both tabs are constructed, because it refreshes the one it shows.
    OpenTab(Tab::Shop);
    // _wasOpened is still false here, so this first close reports nothing to the tutorial.
    Close();
}

void HubShopTasksWindow::Open() {
    BaseWindow::Open();
    RefreshMoney();
    _wasOpened = true;
    RefreshActiveTab();
}

void HubShopTasksWindow::Close() {
    BaseWindow::Close();
    if (_wasOpened && _tutorialService) {
        _tutorialService->Report(TutorialEventType::ComputerClosed);
    }
}

void HubShopTasksWindow::OpenTab(Tab tab) {
    const bool isShop = tab == Tab::Shop;
    // The active flags are set before the refresh below, since RefreshActiveTab reads them to tell
    // which tab is showing.
    _shopTabView->Owner().SetActive(isShop);
    _tasksTabView->Owner().SetActive(!isShop);
    (isShop ? _shopTabVisual : _tasksTabVisual)->Select();
    (isShop ? _tasksTabVisual : _shopTabVisual)->Deselect();
    RefreshActiveTab();
}

void HubShopTasksWindow::RefreshActiveTab() {
    if (_shopTabView->Owner().IsActiveSelf()) {
        _shopTabView->Refresh();
    } else {
        _tasksTabView->Refresh();
    }
}

void HubShopTasksWindow::RefreshMoney() {
    // With no service or no progress the bar keeps its last text.
    if (_progressService && _progressService->Progress()) {
        _moneyBarView->SetMoney(_progressService->Progress()->Money());
    }
}

void HubShopTasksWindow::OnCloseClicked() {
    _tutorialService->Report(TutorialEventType::ComputerClosed);
    // Closing waits for the callback and goes ahead whether or not an ad was shown. The window may
    // be gone by then, so the callback holds a Ref and checks it instead of using a bare this.
    _adsService->ShowTriggerInterstitial(AdPlacement::WindowClosed,
                                         [self = Ref(this)](bool /*wasShown*/) {
                                             if (self) {
                                                 self->Close();
                                             }
                                         });
}

}  // namespace nightlark
