// Checks that every task can be unlocked, and that the luckiest run of some mission meets it.
#pragma once

#include "check/faults.h"
#include "core/static_data/static_data_service.h"

namespace nightlark::playtest {

void CheckTasks(const IStaticDataService& records, Faults& faults);

}  // namespace nightlark::playtest
