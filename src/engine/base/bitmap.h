// A picture in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nightlark {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA with straight alpha, the top row first
};

[[nodiscard]] bool WritePng(const Bitmap& bitmap, const std::string& path);
std::optional<Bitmap> ReadPng(const std::string& path);

}  // namespace nightlark
