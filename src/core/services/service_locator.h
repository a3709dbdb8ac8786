// The registry that owns the services, one for each service interface.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "core/services/service.h"

namespace nightlark {

class ServiceLocator {
public:
    /// Services go newest first, since each leans on those before it.
    ~ServiceLocator();

    static ServiceLocator& Container();

    /// Replaces any earlier service of the interface.
    template <class Interface>
    Interface& RegisterSingle(std::unique_ptr<Interface> service) {
        return RegisterSingle<Interface>(
            *static_cast<Interface*>(_owned.emplace_back(std::move(service)).get()));
    }

    /// For a service that is a component kept across scenes, which the world owns.
    template <class Interface>
    Interface& RegisterSingle(Interface& service) {
        _slots.emplace_back(typeid(Interface), &service);
        return service;
    }

    /// Null when none was registered.
    template <class Interface>
    Interface* Single() const {
        return static_cast<Interface*>(Find(typeid(Interface)));
    }

    /// For start-up, which knows that the service is there.
    template <class Interface>
    Interface& Registered() const {
        return *Single<Interface>();
    }

private:
    IService* Find(std::type_index type) const;

    std::vector<std::unique_ptr<IService>> _owned;
    std::vector<std::pair<std::type_index, IService*>> _slots;
};

}  // namespace nightlark
