// One task's row in the task list.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

struct TaskViewData;

class TaskItemView final : public Component {
public:
    /// Raised with the task's id and the claim button's rectangle, at most once between refreshes.
    Event<const std::string&, const UiRect*> ClaimClicked;

    void Construct(const TaskViewData& task);
    void Refresh(const TaskViewData& task);
    void SetClaimButtonInteractable(bool interactable);

    void Describe(Fields& fields) override;

private:
    void ShowProgress(const TaskViewData& task);
    void ShowState(const TaskViewData& task);
    void Claim();

    Ref<Text> _descriptionText;
    Ref<Text> _progressText;
    Ref<Text> _rewardText;
    Ref<Object> _progressRoot;
    Ref<Image> _progressFill;
    Ref<Toggle> _completedToggle;
    Ref<Object> _lockedOverlay;
    Ref<MobileButton> _claimButton;
    std::string _taskId;
    bool _isClaimClicked = false;
};

}  // namespace nightlark
