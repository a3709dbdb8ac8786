// The list of what an application is made of: component classes, asset kinds and modules.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/content.h"
#include "engine/scene/module.h"

namespace nightlark {

class Registry {
public:
    /// Starts with the kernel's own asset kinds.
    Registry();

    /// Content knows a component, and an asset's `kind`, by its class name.
    template <class... T>
    void AddComponents() {
        (_components.emplace(TypeName(typeid(T)), &Make<Component, T>), ...);
    }

    template <class... T>
    void AddAssets() {
        (_assets.emplace(TypeName(typeid(T)), &Make<Asset, T>), ...);
    }

    template <class T>
    void AddModule() {
        _modules.push_back([]() -> Module& { return PerApplication<T>(); });
    }

    void RunBeforeFirstScene(std::function<void()> hook) { _startHooks.push_back(std::move(hook)); }

    /// Null for a name that was not registered.
    std::unique_ptr<Component> MakeComponent(std::string_view name) const;
    std::unique_ptr<Asset> MakeAsset(std::string_view kind) const;

private:
    friend class Application;

    template <class Base>
    using Makers = std::map<std::string, std::unique_ptr<Base> (*)(), std::less<>>;

    template <class Base, class T>
    static std::unique_ptr<Base> Make() {
        return std::unique_ptr<Base>(new T());
    }

    Makers<Component> _components;
    Makers<Asset> _assets;
    std::vector<Module& (*)()> _modules;
    std::vector<std::function<void()>> _startHooks;
};

}  // namespace nightlark
