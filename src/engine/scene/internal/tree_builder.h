// Turns a blueprint into staged objects with their fields filled in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace nightlark {

class TreeBuilder {
public:
    /// Throws one `ContentError` that lists every faulty component, and leaves nothing behind.
    static Object& Build(const Blueprint& blueprint, Object* parent, std::optional<Pose> pose);

private:
    struct Planned {
        Component* component;
        const Blueprint::ComponentPlan* plan;
    };

    Object& AddObject(const Blueprint& blueprint, Object* parent);
    void AddComponent(Object& object, const Blueprint::ComponentPlan& plan);
    static void FillFields(const Planned& planned);
    /// Notes a fault and carries on, so that one run shows them all.
    void Attempt(const std::function<void()>& step);

    std::vector<Planned> _components;
    std::string _faults;
};

}  // namespace nightlark
