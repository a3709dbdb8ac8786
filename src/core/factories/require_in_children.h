// A search for a component without which a template is of no use.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

template <class T>
T& RequireInChildren(const Object& object, Inactive inactive = Inactive::Skip) {
    T* found = object.FindInChildren<T>(inactive);
    if (!found) {
        object.Fail("expected a component " + TypeName(typeid(T)) + " on or under it");
    }
    return *found;
}

}  // namespace nightlark
