// Runs the package's routines, which outlive every scene.
#pragma once

#include "vestory_master/utilities/host_object.h"

namespace nightlark::vestory {

class RoutineHost final : public Component {
public:
    static RoutineHandle Run(Routine routine) {
        return EnsureHost<RoutineHost>("VestoryMasterRoutineHost").StartRoutine(std::move(routine));
    }
    static void Stop(RoutineHandle handle) { handle.Stop(); }
};

}  // namespace nightlark::vestory
