// Makes objects from templates, by resource path.
#pragma once

#include <string_view>

#include "core/services/service.h"
#include "engine/scene/object.h"

namespace nightlark {

/// A path that names no template is a `ContentError`.
class IAssetProvider : public IService {
public:
    virtual Object& Instantiate(std::string_view path) = 0;
    virtual Object& Instantiate(std::string_view path, Vec3 position) = 0;
    /// Keeps the template's local pose.
    virtual Object& Instantiate(std::string_view path, Object* parent) = 0;
    virtual Object& Instantiate(std::string_view path, Vec3 position, Quat rotation) = 0;
};

class AssetProvider final : public IAssetProvider {
public:
    Object& Instantiate(std::string_view path) override;
    Object& Instantiate(std::string_view path, Vec3 position) override;
    Object& Instantiate(std::string_view path, Object* parent) override;
    Object& Instantiate(std::string_view path, Vec3 position, Quat rotation) override;
};

}  // namespace nightlark
