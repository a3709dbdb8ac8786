/*
 * Loads a template by path and hands it to the world's `Instantiate`. A path alone takes the
 * parent overload with a null parent; a position takes the pose overload, without a parent and
 * with `Quat{}` when no rotation is given.
 */
#include "core/factories/asset_provider.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark {

Object& AssetProvider::Instantiate(std::string_view path) {
    return Instantiate(path, nullptr);
}

Object& AssetProvider::Instantiate(std::string_view path, Vec3 position) {
    return Instantiate(path, position, Quat{});
}

Object& AssetProvider::Instantiate(std::string_view path, Object* parent) {
    return nightlark::Instantiate(Content::Current().Load<Template>(path), parent);
}

Object& AssetProvider::Instantiate(std::string_view path, Vec3 position, Quat rotation) {
    return nightlark::Instantiate(Content::Current().Load<Template>(path), nullptr,
                                  Pose{position, rotation});
}

}  // namespace nightlark
