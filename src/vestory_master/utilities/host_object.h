// The hidden objects through which the package takes part in the frame loop.
#pragma once

#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace nightlark::vestory {

/// The application's one `T`. On first use it is made on an object that survives scene loads.
template <class T>
T& EnsureHost(const char* objectName) {
    Ref<T>& host = PerApplication<Ref<T>>();
    if (!host) {
        Object& object = CreateObject(objectName);
        KeepAcrossScenes(object);
        host = &object.Add<T>();
    }
    return *host;
}

}  // namespace nightlark::vestory
