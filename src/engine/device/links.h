// Which links a device will open.
#pragma once

#include <algorithm>
#include <string_view>

namespace nightlark {

/// An https link without spaces or control characters.
inline bool MayOpenLink(std::string_view url) {
    return url.starts_with("https://") &&
           std::ranges::all_of(url, [](char letter) { return letter > ' ' && letter <= '~'; });
}

}  // namespace nightlark
