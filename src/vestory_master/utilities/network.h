// Whether the internet really answers.
#pragma once

#include <string>

#include "engine/device/device.h"
#include "engine/scene/routine.h"

namespace nightlark::vestory {

class Network {
public:
    /// The device reports reachability and the last check succeeded, or none has ended yet.
    static bool HasConnection();

    /// Never ends. `cooldown` is the seconds between two checks, and the time-out of each.
    static Routine CheckConnection(std::string url, float cooldown);
};

/// Answered, with a status from 200 to 299.
bool IsSuccess(const WebResponse& response);

}  // namespace nightlark::vestory
