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
    return Create<LevelButton>("UI/LevelButton", parent);
}

HubController& UIFactory::CreateHubController(Object* parent) {
    return Create<HubController>("UI/HubController", parent);
}

FinalController& UIFactory::CreateFinalController(Object* parent) {
    return Create<FinalController>("UI/FinalScreen", parent);
}

HubShopTasksWindow& UIFactory::CreateHubShopTasksWindow(Object* parent) {
    return Create<HubShopTasksWindow>("UI/HubShopTasksWindow", parent);
}

ShopItemView& UIFactory::CreateShopItemView(Object* parent) {
    return Create<ShopItemView>("UI/ShopItemView", parent);
}

TaskItemView& UIFactory::CreateTaskItemView(Object* parent) {
    return Create<TaskItemView>("UI/TaskItemView", parent);
}

ObjectiveTextView& UIFactory::CreateObjectiveTextView() {
    return Create<ObjectiveTextView>("UI/ObjectiveCanvas", nullptr);
}

ReviveOfferWindow& UIFactory::CreateReviveOfferWindow(Object* parent) {
    return Create<ReviveOfferWindow>("UI/ReviveOfferWindow", parent);
}

RewardOfferWindow& UIFactory::CreateRewardOfferWindow(Object* parent) {
    return Create<RewardOfferWindow>("UI/RewardOfferWindow", parent);
}

template <class View>
View& UIFactory::Create(const char* path, Object* parent) {
    const Object& created = _assetProvider.Instantiate(path, parent);
    return RequireInChildren<View>(created, Inactive::Include);
}

}  // namespace nightlark
