#include "engine/scene/internal/naming_assets.h"

#include <algorithm>
#include <charconv>

namespace nightlark {

const Layers& Layers::Current() {
    return Content::Current().Load<Layers>("Settings/Layers");
}

void Layers::Describe(Fields& fields) {
    fields.Required("names", names);
    fields.Check(names.size() <= 32, "expected at most 32 layers");
}

Layer Layer::Named(std::string_view name) {
    const Layers& layers = Layers::Current();
    const auto found = std::ranges::find(layers.names, name);
    if (found == layers.names.end()) {
        layers.Fail("expected a layer named " + std::string(name));
    }
    return {static_cast<int>(found - layers.names.begin())};
}

const Palette& Palette::Current() {
    return Content::Current().Load<Palette>("Settings/Palette");
}

void Palette::Describe(Fields& fields) {
    for (const Field& entry : fields.TakeRequired("colors").Entries()) {
        const std::optional<Color> color = ParseHexColor(entry.Text());
        if (!color) {
            entry.Fail("expected \"#RRGGBB\"");
        }
        colors.emplace(entry.Key(), *color);
    }
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace nightlark
