// Reads UTF-8 text with tags into styled characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

struct StyledCharacter {
    char32_t code = 0;
    std::string_view icon;  // stands in place of the code; points into the text that was read
    std::optional<Color> color;
    float scale = 1;
    bool isItalic = false;
};

/// Bad UTF-8 becomes the replacement character.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// The characters alone, as UTF-8.
std::string WithoutTags(std::string_view text);

}  // namespace nightlark
