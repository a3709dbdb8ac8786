/*
 * Each public method pairs a template path with the view type expected in it and leaves the work
 * to `Create`. That instantiates the template under the given parent and answers the view found on
 * the new object or below it. A template without such a view is a failure, so callers never
 * receive null.
 */
#include "core/factories/ui_factory.h"

#include "core/factories/asset_provider.h"
#include "core/factories/require_in_children.h"
#include "core/flow/final_controller.h"
#include "core/flow/hub_controller.h"
#include "ui/hub/hub_shop_tasks_window.h"
#include "ui/hub/level_button.h"
#include "ui/hub/shop_item_view.h"
#include "ui/hub/task_item_view.h"
#include "ui/hud/objective_text_view.h"
#include "ui/offers/revive_offer_window.h"
#include "ui/offers/reward_offer_window.h"

namespace nightlark {

LevelButton& UIFactory::CreateLevelButton(Object* parent) {
    return Create<LevelButton>(LevelButtonPath, parent);
}

HubController& UIFactory::CreateHubController(Object* parent) {
    return Create<HubController>(HubControllerPath, parent);
}

FinalController& UIFactory::CreateFinalController(Object* parent) {
    return Create<FinalController>(FinalControllerPath, parent);
}

HubShopTasksWindow& UIFactory::CreateHubShopTasksWindow(Object* parent) {
    return Create<HubShopTasksWindow>(HubShopTasksWindowPath, parent);
}

ShopItemView& UIFactory::CreateShopItemView(Object* parent) {
    return Create<ShopItemView>(ShopItemViewPath, parent);
}

TaskItemView& UIFactory::CreateTaskItemView(Object* parent) {
    return Create<TaskItemView>(TaskItemViewPath, parent);
}

// Takes no parent, unlike the other views, so the new object stands on its own.
ObjectiveTextView& UIFactory::CreateObjectiveTextView() {
    return Create<ObjectiveTextView>(ObjectiveTextViewPath, nullptr);
}

ReviveOfferWindow& UIFactory::CreateReviveOfferWindow(Object* parent) {
    return Create<ReviveOfferWindow>(ReviveOfferWindowPath, parent);
}

RewardOfferWindow& UIFactory::CreateRewardOfferWindow(Object* parent) {
    return Create<RewardOfferWindow>(RewardOfferWindowPath, parent);
}

template <class View>
View& UIFactory::Create(const char* path, Object* parent) {
    // The view may sit on a child, so the object answered to the caller is not necessarily the
    // root of what was created.
    const Object& created = _assetProvider.Instantiate(path, parent);
    // With the default `Skip`, a view that is inactive in its template would count as missing.
    return RequireInChildren<View>(created, Inactive::Include);
}

}  // namespace nightlark
