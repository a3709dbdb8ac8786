/*
 * Shows one task's snapshot and turns a click on its claim button into a single request. Refresh
 * copies the id and redraws everything from the data it is given, keeping no reference to it.
 * After a click the row blocks further claims by itself until a refresh shows the reward as still
 * unclaimed.
 */
#include "ui/hub/task_item_view.h"

#include "gameplay/tasks/task_service.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {

void TaskItemView::Describe(Fields& fields) {
    fields.Optional("descriptionText", _descriptionText);
    fields.Optional("progressText", _progressText);
    fields.Optional("rewardText", _rewardText);
    fields.Optional("progressRoot", _progressRoot);
    fields.Optional("progressFill", _progressFill);
    fields.Optional("completedToggle", _completedToggle);
    fields.Optional("lockedOverlay", _lockedOverlay);
    fields.Optional("claimButton", _claimButton);
}

void TaskItemView::Construct(const TaskViewData& task) {
    // Scripts find a row by this name.
    Owner().SetName(task.Id);
    if (_claimButton) {
        Listen(_claimButton->PointerUp, [this] { Claim(); });
    }
    Refresh(task);
}

void TaskItemView::Refresh(const TaskViewData& task) {
    _taskId = task.Id;
    SetText(_descriptionText, task.Description);
    SetText(_rewardText, std::to_string(task.RewardMoney));
    ShowProgress(task);
    ShowState(task);
}

void TaskItemView::SetClaimButtonInteractable(bool interactable) {
    SetInteractable(_claimButton, interactable);
}

void TaskItemView::ShowProgress(const TaskViewData& task) {
    // Progress is hidden for locked tasks and for those already paid, even if the task asks for a
    // bar.
    const bool isShown = task.ShowProgressBar && task.IsUnlocked && !task.RewardClaimed;
    SetActive(_progressRoot, isShown);
    if (!isShown) {
        return;
    }
    if (_progressFill) {
        const auto target = static_cast<float>(task.TargetValue);
        // A target of zero would divide by zero, so it shows an empty bar. Otherwise 3 of 4 fills
        // 0.75; the cast keeps the division from being done in integers.
        _progressFill->SetFillAmount(target > 0 ? static_cast<float>(task.CurrentValue) / target
                                                : 0);
    }
    SetText(_progressText, fmt::format("{0}/{1}", task.CurrentValue, task.TargetValue));
}

void TaskItemView::ShowState(const TaskViewData& task) {
    SetActive(_lockedOverlay, !task.IsUnlocked);
    if (_completedToggle) {
        _completedToggle->Owner().SetActive(task.IsUnlocked);
        _completedToggle->SetOn(task.IsCompleted);
        // The toggle is only an indicator, so the player must not be able to flip it.
        _completedToggle->SetInteractable(false);
    }
    if (_claimButton) {
        _claimButton->Owner().SetActive(!task.RewardClaimed);
    }
    // An unclaimed reward rearms the button, so a claim that did not go through can be tried
    // again. For a claimed one the flag stays as it is and the button is hidden above.
    if (!task.RewardClaimed) {
        _isClaimClicked = false;
        SetClaimButtonInteractable(task.CanClaimReward);
    }
}

void TaskItemView::Claim() {
    if (_isClaimClicked || _taskId.empty()) {
        return;
    }
    // The flag and the hidden button must be set before the event is raised: a listener may
    // refresh this row during the call, and setting them afterwards would undo that refresh. The
    // button exists here, since only its own listener leads to this method.
    _isClaimClicked = true;
    _claimButton->Owner().SetActive(false);
    ClaimClicked.Raise(_taskId, _claimButton->Find<UiRect>());
}

}  // namespace nightlark
