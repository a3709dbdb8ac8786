/*
 * Reads the layer and colour names out of Settings and turns a written layer name into its index.
 */
#include "engine/scene/internal/naming_assets.h"

#include <algorithm>

#include "engine/base/parsing.h"

namespace nightlark {

const Layers& Layers::Current() {
    return Content::Current().Load<Layers>("Settings/Layers");
}

void Layers::Describe(Fields& fields) {
    fields.Required("names", names);
    // LayerMask keeps one bit for each layer in 32 bits, so 31 is the highest index it can shift
    // by.
    fields.Check(names.size() <= 32, "expected at most 32 layers");
}

Layer Layer::Named(std::string_view name) {
    const Layers& layers = Layers::Current();
    const auto found = std::ranges::find(layers.names, name);
    if (found == layers.names.end()) {
        layers.Fail("expected a layer named " + std::string(name));
    }
    // The index is the place in the list: with names [A, B], "B" gives 1, so reordering the file
    // renumbers the layers.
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

}  // namespace nightlark
