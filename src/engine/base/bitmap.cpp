/*
 * Moves pictures between image files and four-channel memory through the stb libraries.
 */
#include "engine/base/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace nightlark {
namespace {

constexpr int Channels = 4;

}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    return stbi_write_png(path.c_str(), bitmap.width, bitmap.height, Channels, bitmap.pixels.data(),
                          bitmap.width * Channels) != 0;
}

std::optional<Bitmap> ReadPng(const std::string& path) {
    Bitmap bitmap;
    // Asking for four channels makes stb expand grey or RGB files, so the buffer holds width *
    // height * 4 bytes.
    stbi_uc* pixels = stbi_load(path.c_str(), &bitmap.width, &bitmap.height, nullptr, Channels);
    if (!pixels) {
        return std::nullopt;
    }
    bitmap.pixels.assign(pixels, pixels + bitmap.width * bitmap.height * Channels);
    stbi_image_free(pixels);
    return bitmap;
}

}  // namespace nightlark
