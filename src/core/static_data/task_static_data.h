// One task: a goal with a reward in money.
#pragma once

#include <string>

#include "core/static_data/enums.h"
#include "engine/scene/content.h"

namespace nightlark {

// Read-only to its users once Describe has filled it. StaticDataService finds it by Id, which must
// be unique among the tasks and not empty.
class TaskStaticData final : public Asset {
public:
    const std::string& Id() const { return _id; }
    int Order() const { return _order; }
    const std::string& Description() const { return _description; }
    bool ShowProgressBar() const { return _showProgressBar; }
    TaskType Type() const { return _type; }
    int TargetValue() const { return _targetValue; }
    const std::string& TargetLevelKey() const { return _targetLevelKey; }
    float TimeLimitSeconds() const { return _timeLimitSeconds; }
    const std::string& RequiredCompletedTaskId() const { return _requiredCompletedTaskId; }
    int RewardMoney() const { return _rewardMoney; }

    void Describe(Fields& fields) override;

private:
    std::string _id;
    // StaticDataService::ForTasks lists tasks in the order they were loaded and doesn't sort by
    // this number, so a caller that wants this order must sort.
    int _order = 0;
    std::string _description;
    bool _showProgressBar = true;
    TaskType _type = TaskType::VisitLocationAndReturnHome;
    int _targetValue = 1;
    std::string _targetLevelKey;
    float _timeLimitSeconds = 0;
    std::string _requiredCompletedTaskId;
    int _rewardMoney = 100;
};

}  // namespace nightlark
