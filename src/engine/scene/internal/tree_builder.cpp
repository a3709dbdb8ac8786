/*
 * Makes a blueprint's whole tree of objects and components first, then fills the fields of each
 * component, and then calls OnBuilt. Since the tree stands before the first field is read, a field
 * can refer to an object that the blueprint lists later. Each step runs through Attempt, which
 * gathers the content errors in one string; if that is not empty at the end, the root is destroyed
 * and a single error is thrown.
 */
#include "engine/scene/internal/tree_builder.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace nightlark {

Object& TreeBuilder::Build(const Blueprint& blueprint, Object* parent, std::optional<Pose> pose) {
    TreeBuilder builder;
    Object& root = builder.AddObject(blueprint, parent);
    // The pose is in world space and replaces the blueprint's position and rotation, while its
    // scale stays.
    if (pose) {
        root.SetPosition(pose->position);
        root.SetRotation(pose->rotation);
    }
    for (const Planned& planned : builder._components) {
        builder.Attempt([&] { FillFields(planned); });
    }
    // OnBuilt may count on filled fields, so one fault anywhere skips it for the whole tree.
    if (builder._faults.empty()) {
        for (const Planned& planned : builder._components) {
            builder.Attempt([&] { planned.component->OnBuilt(); });
        }
    }
    if (!builder._faults.empty()) {
        Destroy(root);
        throw ContentError(builder._faults);
    }
    return root;
}

Object& TreeBuilder::AddObject(const Blueprint& blueprint, Object* parent) {
    Object& object = World::Current().Adopt(blueprint.name, parent);
    object._source = blueprint.source;
    // Set before any component is added, since Attach would otherwise enroll it and run its hooks
    // while its fields are still unread.
    object._isStaged = true;
    object._isActiveSelf = blueprint.isActive;
    object._layer = blueprint.layer.value_or(object._layer);
    object._isStatic = blueprint.isStatic.value_or(object._isStatic);
    object._localPosition = blueprint.position;
    object._localRotation = blueprint.rotation;
    object._localScale = blueprint.scale;

    for (const Blueprint::ComponentPlan& plan : blueprint.components) {
        Attempt([&] { AddComponent(object, plan); });
    }
    for (const Blueprint& child : blueprint.children) {
        AddObject(child, &object);
    }
    return object;
}

void TreeBuilder::AddComponent(Object& object, const Blueprint::ComponentPlan& plan) {
    const std::string_view key = plan.source->key;
    const std::size_t mark = key.find('#');
    // "AudioEmitter#hum" makes an AudioEmitter labelled "hum"; without a mark, substr takes the
    // whole key.
    auto component = Application::Current().Registry().MakeComponent(key.substr(0, mark));
    if (!component) {
        plan.source->Fail("expected the name of a component");
    }
    if (mark != std::string_view::npos) {
        component->_label = key.substr(mark + 1);
    }
    _components.push_back({&object.Attach(std::move(component)), &plan});
}

void TreeBuilder::FillFields(const Planned& planned) {
    Fields fields(planned.plan->fields, *planned.plan->source, &planned.component->Owner());
    fields.Optional("enabled", planned.component->_isEnabled);
    planned.component->Describe(fields);
    fields.RejectUnknownKeys();
}

void TreeBuilder::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        if (_faults.find(error.what()) == std::string::npos) {
            _faults.append(_faults.empty() ? "" : "\n").append(error.what());
        }
    }
}

}  // namespace nightlark
