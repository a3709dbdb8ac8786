// A scene or template, built to be looked at and kept out of the world.
#pragma once

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {

class StagedTree {
public:
    explicit StagedTree(const Blueprint& blueprint) : _root(World::Current().Stage(blueprint)) {}
    StagedTree(const StagedTree&) = delete;
    StagedTree& operator=(const StagedTree&) = delete;
    ~StagedTree() { Destroy(_root); }

    const Object& Root() const { return _root; }

    template <class T>
    std::vector<T*> All(Inactive inactive = Inactive::Skip) const {
        return _root.FindAllInChildren<T>(inactive);
    }

private:
    Object& _root;
};

}  // namespace nightlark::playtest
