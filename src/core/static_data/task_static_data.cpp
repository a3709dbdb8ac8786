/*
 * Fills a task from its content fields; only id is required, because the task table is keyed by
 * it, and a field left out keeps the default from the header.
 */
#include "core/static_data/task_static_data.h"

namespace nightlark {

void TaskStaticData::Describe(Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("order", _order);
    fields.Optional("description", _description);
    fields.Optional("showProgressBar", _showProgressBar);
    fields.Optional("type", _type);
    fields.Optional("targetValue", _targetValue);
    fields.Optional("targetLevelKey", _targetLevelKey);
    fields.Optional("timeLimitSeconds", _timeLimitSeconds);
    fields.Optional("requiredCompletedTaskId", _requiredCompletedTaskId);
    fields.Optional("rewardMoney", _rewardMoney);
}

}  // namespace nightlark
