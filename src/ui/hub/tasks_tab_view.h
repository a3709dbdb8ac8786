// The computer's task list: one row for each task.
#pragma once

#include <vector>

#include "ui/hub/money_fly_animation.h"
#include "ui/hub/task_item_view.h"

namespace nightlark {

class ITaskService;
class IUIFactory;

class TasksTabView final : public Component {
public:
    /// Without an animation, a reward is paid as soon as it is claimed.
    void Construct(ITaskService& taskService, IUIFactory& uiFactory,
                   MoneyFlyAnimation* moneyFlyAnimation);
    /// Rows are matched to tasks by their position.
    void Refresh();

    void Describe(Fields& fields) override;

private:
    void OnClaimClicked(const std::string& id, const UiRect* button);

    Ref<Object> _content;
    std::vector<Ref<TaskItemView>> _taskViews;
    ITaskService* _taskService = nullptr;
    Ref<MoneyFlyAnimation> _moneyFlyAnimation;
};

}  // namespace nightlark
