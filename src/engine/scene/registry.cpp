/*
 * Turns a class name from content into a new object by finding its maker function in a map; the
 * transparent comparator lets a string_view search without first building a string.
 */
#include "engine/scene/registry.h"

#include "engine/scene/internal/naming_assets.h"
#include "engine/scene/template.h"

namespace nightlark {

Registry::Registry() {
    AddAssets<Layers, Palette, Scene, Template>();
}

std::unique_ptr<Component> Registry::MakeComponent(std::string_view name) const {
    const auto maker = _components.find(name);
    return maker == _components.end() ? nullptr : maker->second();
}

std::unique_ptr<Asset> Registry::MakeAsset(std::string_view kind) const {
    const auto maker = _assets.find(kind);
    return maker == _assets.end() ? nullptr : maker->second();
}

}  // namespace nightlark
