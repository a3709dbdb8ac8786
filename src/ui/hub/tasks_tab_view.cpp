/*
 * Builds a row per task and carries a claim from the row to the task service. With an animation
 * the coin flies first and the reward is claimed when it arrives; the rows are then refreshed from
 * a new snapshot of the tasks.
 */
#include "ui/hub/tasks_tab_view.h"

#include "core/factories/ui_factory.h"
#include "engine/scene/world.h"
#include "gameplay/tasks/task_service.h"

namespace nightlark {

void TasksTabView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

void TasksTabView::Construct(ITaskService& taskService, IUIFactory& uiFactory,
                             MoneyFlyAnimation* moneyFlyAnimation) {
    _taskService = &taskService;
    _moneyFlyAnimation = moneyFlyAnimation;
    // A repeated Construct replaces the old rows instead of adding to them.
    for (const Ref<TaskItemView>& row : std::exchange(_taskViews, {})) {
        Destroy(row->Owner());
    }
    for (const TaskViewData& task : taskService.GetTasks()) {
        TaskItemView& row = uiFactory.CreateTaskItemView(_content.Get());
        row.Construct(task);
        Listen(row.ClaimClicked,
               [this](const std::string& id, const UiRect* button) { OnClaimClicked(id, button); });
        _taskViews.emplace_back(&row);
    }
    Refresh();
}

void TasksTabView::Refresh() {
    // Allows a refresh before Construct has supplied the service.
    if (!_taskService) {
        return;
    }
    const std::vector<TaskViewData> tasks = _taskService->GetTasks();
    // Stops at the shorter list: with 5 tasks and 4 rows the fifth is not shown until Construct
    // builds the rows again.
    for (std::size_t index = 0; index < std::min(tasks.size(), _taskViews.size()); ++index) {
        _taskViews[index]->Refresh(tasks[index]);
    }
}

void TasksTabView::OnClaimClicked(const std::string& id, const UiRect* button) {
    // This may run after the flight, when the tab could be gone, hence the checked Ref. The id is
    // copied because the reference points into the row, which can be refreshed or destroyed in the
    // meantime.
    const auto claim = [self = Ref(this), id] {
        if (self) {
            self->_taskService->TryClaimReward(id);
            self->Refresh();
        }
    };
    if (_moneyFlyAnimation) {
        _moneyFlyAnimation->Play(button, claim);
    } else {
        claim();
    }
}

}  // namespace nightlark
