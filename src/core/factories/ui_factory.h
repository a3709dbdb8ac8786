// Makes the game's windows and list rows. The caller constructs and opens what it gets.
#pragma once

#include "core/services/service.h"

namespace nightlark {

// Declarations suffice for references and pointers, which keeps the headers of the windows away
// from everyone who includes this one.
class FinalController;
class HubController;
class HubShopTasksWindow;
class IAssetProvider;
class LevelButton;
class Object;
class ObjectiveTextView;
class ReviveOfferWindow;
class RewardOfferWindow;
class ShopItemView;
class TaskItemView;

// Answers references to views that live on objects in the scene, so the caller does not own them
// and must not delete them.
class IUIFactory : public IService {
public:
    // `parent` may be null here and in the methods below; the object then has no parent.
    virtual LevelButton& CreateLevelButton(Object* parent) = 0;
    virtual HubController& CreateHubController(Object* parent) = 0;
    virtual FinalController& CreateFinalController(Object* parent) = 0;
    virtual HubShopTasksWindow& CreateHubShopTasksWindow(Object* parent) = 0;
    virtual ShopItemView& CreateShopItemView(Object* parent) = 0;
    virtual TaskItemView& CreateTaskItemView(Object* parent) = 0;
    // The only one without a parent parameter: it always passes null.
    virtual ObjectiveTextView& CreateObjectiveTextView() = 0;
    virtual ReviveOfferWindow& CreateReviveOfferWindow(Object* parent) = 0;
    virtual RewardOfferWindow& CreateRewardOfferWindow(Object* parent) = 0;
};

// Keeps no record of what it creates, so each call makes a new object, even for a window that
// exists already.
class UIFactory final : public IUIFactory {
public:
    // Each path must name a template with the matching view on its root or on a child. The names
    // need not agree: the final controller comes from `FinalScreen`, the objective text from
    // `ObjectiveCanvas`.
    static constexpr const char* LevelButtonPath = "UI/LevelButton";
    static constexpr const char* HubControllerPath = "UI/HubController";
    static constexpr const char* FinalControllerPath = "UI/FinalScreen";
    static constexpr const char* HubShopTasksWindowPath = "UI/HubShopTasksWindow";
    static constexpr const char* ShopItemViewPath = "UI/ShopItemView";
    static constexpr const char* TaskItemViewPath = "UI/TaskItemView";
    static constexpr const char* ObjectiveTextViewPath = "UI/ObjectiveCanvas";
    static constexpr const char* ReviveOfferWindowPath = "UI/ReviveOfferWindow";
    static constexpr const char* RewardOfferWindowPath = "UI/RewardOfferWindow";

    explicit UIFactory(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    LevelButton& CreateLevelButton(Object* parent) override;
    HubController& CreateHubController(Object* parent) override;
    FinalController& CreateFinalController(Object* parent) override;
    HubShopTasksWindow& CreateHubShopTasksWindow(Object* parent) override;
    ShopItemView& CreateShopItemView(Object* parent) override;
    TaskItemView& CreateTaskItemView(Object* parent) override;
    ObjectiveTextView& CreateObjectiveTextView() override;
    ReviveOfferWindow& CreateReviveOfferWindow(Object* parent) override;
    RewardOfferWindow& CreateRewardOfferWindow(Object* parent) override;

private:
    // Defined in the source file, which works because only the methods there use it.
    template <class View>
    View& Create(const char* path, Object* parent);

    // Not owned; it must outlive the factory.
    IAssetProvider& _assetProvider;
};

}  // namespace nightlark
