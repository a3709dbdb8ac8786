// The two files that give names to layers and to colours.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/content.h"

namespace nightlark {

struct Layers final : Asset {
    std::vector<std::string> names;

    static const Layers& Current();
    void Describe(Fields& fields) override;
};

struct Palette final : Asset {
    std::map<std::string, Color, std::less<>> colors;

    static const Palette& Current();
    void Describe(Fields& fields) override;
};

}  // namespace nightlark
