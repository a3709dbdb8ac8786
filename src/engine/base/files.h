// Whole-file reads and writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace nightlark {

std::optional<std::string> ReadFile(const std::string& path);

/// Writes a new file, syncs it and renames it over `path`, making the folder if need be. Whatever
/// goes wrong, `path` holds its old bytes or the new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace nightlark
