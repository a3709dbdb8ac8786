/*
 * Appends each event as one JSON line to a file in the device's data folder, then tells the
 * listeners of Written.
 */
#include "sdk/event_log.h"

#include <filesystem>
#include <fstream>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"

namespace nightlark::sdk {
namespace {

std::string LineOf(std::string_view name, std::string_view parameters) {
    // Text that does not parse is kept as a string: {"a":1} nests as an object, while abc becomes
    // "abc".
    const Json value = parameters.empty() ? Json() : Json::Parse(parameters).value_or(parameters);
    return Json(Json::Members{{"name", name}, {"parameters", value}}).Dump() + '\n';
}

bool Append(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / "events.jsonl";
    // A missing file fails the size query; create_directories then resets the error, so the first
    // event still gets written. The size is checked before the append, so the last line may cross
    // the limit.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        std::filesystem::create_directories(folder, error);
    } else if (size >= EventLog::SizeLimit) {
        std::filesystem::rename(file, folder / "events.old.jsonl", error);
    }
    return !error && (std::ofstream(file, std::ios::app) << line << std::flush);
}

}  // namespace

EventLog& EventLog::Current() {
    return PerApplication<EventLog>();
}

void EventLog::Write(std::string_view name, std::string_view parameters) {
    const std::string& folder = CurrentDevice().DataFolder();
    if (!Append(folder, LineOf(name, parameters)) && !_hasWarned) {
        _hasWarned = true;
        Log::Warning("[EventLog] Cannot write the events in {}.", folder);
    }
    // Raised even when the append failed.
    Written.Raise({std::string(name), std::string(parameters)});
}

}  // namespace nightlark::sdk
