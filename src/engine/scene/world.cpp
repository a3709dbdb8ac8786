/*
 * Owns the objects and drives their components' lives. Objects are adopted into `_objects`, and
 * Admit then enrolls their components by type and lets them turn active. The start, update and
 * routine passes walk separate lists of what has work to do. Destroying runs the hooks and marks
 * objects dead, but leaves the memory alone until FreeTheDead has purged the plain pointers in
 * those lists.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/internal/running_routine.h"
#include "engine/scene/internal/tree_builder.h"
#include "engine/scene/module.h"

namespace nightlark {

/// A load reads the scene's file in one frame, builds it in the next and opens it in the third.
struct World::PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad> status;
    const Scene* scene = nullptr;
    Object* staged = nullptr;
};

// Constructor and destructor are defined here because `_loads` needs PendingLoad to be a complete
// type.
World::World() = default;

World::~World() = default;

World& World::Current() {
    return PerApplication<World>();
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string name) {
    // The caller and the queue share the status, so the caller can poll it. A load dropped by
    // Clear stays at `isDone` false.
    _loads.push_back({std::move(name), std::make_shared<SceneLoad>()});
    return _loads.back().status;
}

void World::LoadSceneNow(const std::string& name) {
    Open(name, Stage(Scene::Named(name).Root()));
}

Object& World::Stage(const Blueprint& blueprint) {
    return TreeBuilder::Build(blueprint, nullptr, std::nullopt);
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : _objects) {
        if (!object->_parent && !object->_isStaged && !object->_isDying) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

std::vector<Component*> World::Search(bool (*matches)(const Component&), Inactive inactive) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : _componentsByType) {
        // All components in a bucket have the same class, so testing the first one answers for the
        // rest.
        if (components.empty() || !matches(*components.front())) {
            continue;
        }
        std::ranges::copy_if(components, std::back_inserter(found), [&](const Component* one) {
            return !one->_owner->_isDying &&
                   (one->_owner->_isActive || inactive == Inactive::Include);
        });
    }
    // Buckets come in no set order, so the serials restore the order in which components entered
    // the world.
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

Object& World::Adopt(std::string name, Object* parent) {
    if (parent && !parent->IsAlive()) {
        AbortOnEmptyRef();
    }
    Object& object = *_objects.emplace_back(new Object(std::move(name)));
    object.Link(parent);
    if (parent) {
        object._layer = parent->_layer;
        object._isStaged = parent->_isStaged;
        // The static flag passes down only while a tree is staged; a child added to a parent
        // already in the world starts out not static.
        object._isStatic = parent->_isStaged && parent->_isStatic;
    }
    return object;
}

void World::Enroll(Component& component) {
    // The serial is given on entry to the world, not on construction, so a tree staged early but
    // admitted late sorts by its admission.
    component._serial = _nextSerial++;
    _componentsByType[typeid(component)].push_back(&component);
}

void World::Admit(const std::vector<Object*>& stagedRoots) {
    for (const Object* root : stagedRoots) {
        for (Object* object : root->Subtree(Inactive::Include)) {
            object->_isStaged = false;
            for (const auto& component : object->_components) {
                Enroll(*component);
            }
        }
    }
    // This waits until all the trees are enrolled, so a hook that searches can find components
    // from any part of them.
    Object::RefreshActivity(stagedRoots);
}

void World::Open(const std::string& name, Object& staged) {
    // Roots leaves out staged objects, so the arriving scene is not among those destroyed.
    std::vector<Object*> leaving = Roots();
    std::erase_if(leaving, [](const Object* root) { return root->_outlivesScenes; });
    DestroyTrees(leaving);

    _activeSceneName = name;
    for (Module* module : Application::Current().Modules()) {
        module->OnSceneOpening(name);
    }

    // A copy, because unlinking a root changes the staged object's own list of children. Once they
    // are unlinked, destroying the staged parent no longer takes them with it.
    const std::vector<Object*> arriving = staged._children;
    for (Object* root : arriving) {
        root->Link(nullptr);
    }
    Destroy(staged);
    Admit(arriving);
    ActiveSceneChanged.Raise(name);
}

void World::DestroyTrees(const std::vector<Object*>& roots) {
    std::vector<Object*> doomed;
    std::vector<Component*> components;
    for (const Object* root : roots) {
        for (Object* object : root->Subtree(Inactive::Include)) {
            // The exchange takes each object once, even if the given roots overlap or a hook
            // destroys part of the same tree again.
            if (!std::exchange(object->_isDying, true)) {
                doomed.push_back(object);
                object->Gather(components);
            }
        }
    }

    // The whole set is disabled before the first OnDestroy, so no component is torn down while
    // another in the set is still enabled.
    for (Component* component : components) {
        component->StopRoutines();
        component->DisableIfDue();
    }
    for (Component* component : components) {
        if (component->_wasCreated) {
            component->OnDestroy();
        }
        component->_subscriptions.clear();
    }
    // A hook may have put new objects under the doomed ones.
    for (const Object* object : doomed) {
        // Destroy skips children that are already dying, so only newcomers are affected. They
        // unlink themselves from this parent, hence the copy of the list.
        for (Object* child : std::vector(object->_children)) {
            Destroy(*child);
        }
    }

    // Components and objects are retired only after all the hooks have run, since a hook may still
    // follow references to others in the set.
    for (Component* component : components) {
        component->Retire();
    }
    for (Object* object : doomed) {
        object->Retire();
        object->_isActive = false;
    }
    for (Object* object : doomed) {
        // Parents inside the doomed set are no longer alive here, so only the top of a tree is cut
        // from a surviving parent.
        if (object->_parent && object->_parent->IsAlive()) {
            object->Link(nullptr);
        }
    }
    _hasDead = true;
}

void World::Clear() {
    // Queued loads go first, as they may point to staged objects that are freed below.
    _loads.clear();
    std::vector<Object*> roots;
    for (const auto& object : _objects) {
        // Unlike Roots, this takes in staged trees too.
        if (!object->_parent) {
            roots.push_back(object.get());
        }
    }
    DestroyTrees(roots);
    FreeTheDead();
}

void World::AdvanceSceneLoad() {
    if (_loads.empty()) {
        return;
    }
    // Only the front load moves, by one stage a call, so a later load waits until the earlier one
    // has opened.
    PendingLoad& load = _loads.front();
    if (!load.scene) {
        load.scene = &Scene::Named(load.name);
        load.status->progress = 0.4f;
    } else if (!load.staged) {
        load.staged = &Stage(load.scene->Root());
        load.status->progress = 0.9f;
    } else {
        // The load leaves the queue before Open runs hooks, because a hook may call LoadScene and
        // move the vector's elements.
        const PendingLoad ready = std::move(load);
        _loads.erase(_loads.begin());
        Open(ready.name, *ready.staged);
        *ready.status = {.progress = 1, .isDone = true};
    }
}

void World::RunStartHooks() {
    // A hook may add to the list.
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i];
        // The exchange keeps Start to a single run, even if the component is listed twice or
        // enabled again later.
        if (component->_isRunning && !std::exchange(component->_hasStarted, true)) {
            _updating.push_back(component);
            _lateUpdating.push_back(component);
            component->Start();
        }
    }
    _awaitingStart.clear();
}

void World::RunUpdates() {
    for (Component* component : _updating) {
        if (component->_isRunning) {
            component->Update();
        }
    }
    // Components that no longer want updates leave after the pass, as erasing during it would
    // invalidate the loop.
    std::erase_if(_updating, [](const Component* one) { return !one->_wantsUpdate; });
}

void World::ResumeRoutines() {
    // A routine may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // The pointer stays valid when a new routine makes the vector grow, since the vector holds
        // shared pointers. If Step throws, the erase below is skipped; the failed routine is over,
        // so it is not due again and a later pass removes it.
        if (RunningRoutine* routine = _routines[i].get(); routine->IsDue()) {
            routine->Step();
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void World::RunLateUpdates() {
    for (Component* component : _lateUpdating) {
        if (component->_isRunning) {
            component->LateUpdate();
        }
    }
    std::erase_if(_lateUpdating, [](const Component* one) { return !one->_wantsLateUpdate; });
}

void World::FreeTheDead() {
    if (!std::exchange(_hasDead, false)) {
        return;
    }
    const auto isDead = [](const auto& referent) { return !referent->IsAlive(); };
    // The plain pointer lists are purged before `_objects`, because isDead reads each component
    // and must not touch freed memory.
    for (auto& [type, components] : _componentsByType) {
        std::erase_if(components, isDead);
    }
    std::erase_if(_awaitingStart, isDead);
    std::erase_if(_updating, isDead);
    std::erase_if(_lateUpdating, isDead);
    std::erase_if(_objects, isDead);
}

void World::Broadcast(const std::function<void(Component&)>& hook) const {
    for (Component* component : Search([](const Component&) { return true; }, Inactive::Skip)) {
        // Search returned a snapshot, and an earlier hook may have disabled or destroyed this
        // component since.
        if (component->_isRunning) {
            hook(*component);
        }
    }
}

void World::NotifyPause(bool paused) const {
    Broadcast([=](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool hasFocus) const {
    Broadcast([=](Component& component) { component.OnFocus(hasFocus); });
}

void World::NotifyQuit() const {
    Broadcast([](Component& component) { component.OnQuit(); });
}

Object& CreateObject(std::string name, Object* parent) {
    Object& object = World::Current().Adopt(std::move(name), parent);
    // Under a staged parent the object stays staged, and its components are enrolled when the
    // whole tree is admitted.
    if (!object.IsStaged()) {
        World::Current().Admit({&object});
    }
    return object;
}

Object& Instantiate(const Template& source, Object* parent, std::optional<Pose> pose) {
    Object& object = TreeBuilder::Build(source.Root(), parent, pose);
    if (!parent || !parent->IsStaged()) {
        World::Current().Admit({&object});
    }
    return object;
}

void Destroy(Object& object) {
    if (!object._isDying) {
        World::Current().DestroyTrees({&object});
    }
}

void KeepAcrossScenes(Object& object) {
    // Open checks this flag on roots only, so it does nothing for an object while it has a parent.
    object._outlivesScenes = true;
}

}  // namespace nightlark
