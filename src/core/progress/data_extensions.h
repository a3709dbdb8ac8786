// The saved record as JSON text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/progress/player_progress.h"

namespace nightlark {

struct DataExtensions {
    /// One compact line.
    static std::string ToJson(PlayerProgress& progress);
    /// Unknown keys are ignored and missing ones keep their defaults. Null for a text that is no
    /// record: bad JSON, a value of the wrong type or an impossible number.
    static std::unique_ptr<PlayerProgress> ToDeserealized(std::string_view text);
};

}  // namespace nightlark
