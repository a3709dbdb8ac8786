// Everything that exists, and how it comes and goes.
//
// Creating a tree builds all its objects and components, fills in their fields and runs `OnBuilt`.
// Then, parents first, every component on an active object gets `OnCreate`, and after that every
// enabled one gets `OnEnable`; all before the call returns. An inactive object gets these when it
// first turns active. `Start` comes once, before the component's first update.
//
// Destroying runs `OnDisable` over the tree, then `OnDestroy`, while `Ref`s still resolve, and then
// marks it dead. Its memory is freed at the end of the frame, so a plain pointer from a search is
// safe until then, though not necessarily alive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace nightlark {

class Template;
struct Blueprint;

/// A scene on its way in. It takes a few frames.
struct SceneLoad {
    float progress = 0;  // 0 to 1
    bool isDone = false;
};

class World {
public:
    /// Raised with the new scene's name, after its creation and enable hooks.
    Event<const std::string&> ActiveSceneChanged;

    World();
    ~World();

    static World& Current();

    const std::string& ActiveSceneName() const { return _activeSceneName; }
    /// Replaces everything but the objects kept across scenes. Loads queue behind one another.
    std::shared_ptr<const SceneLoad> LoadScene(std::string name);
    void LoadSceneNow(const std::string& name);

    /// Builds a tree but keeps it out of the world: no hook runs but `OnBuilt`, and only searches
    /// from the returned object see it. For tools that inspect content; `Destroy` it afterwards.
    Object& Stage(const Blueprint& blueprint);

    /// The objects without a parent, oldest first.
    std::vector<Object*> Roots() const;
    /// The components in the world that `matches` accepts by their class, oldest first.
    std::vector<Component*> Search(bool (*matches)(const Component&), Inactive inactive) const;

private:
    friend class Application;
    friend class Component;
    friend class Object;
    friend class TreeBuilder;
    friend Object& CreateObject(std::string name, Object* parent);
    friend Object& Instantiate(const Template& source, Object* parent, std::optional<Pose> pose);
    friend void Destroy(Object& object);

    struct PendingLoad;

    Object& Adopt(std::string name, Object* parent);
    void Enroll(Component& component);
    void Admit(const std::vector<Object*>& stagedRoots);
    void Open(const std::string& name, Object& staged);
    void DestroyTrees(const std::vector<Object*>& roots);
    void Clear();

    void AdvanceSceneLoad();
    void RunStartHooks();
    void RunUpdates();
    void ResumeRoutines();
    void RunLateUpdates();
    void FreeTheDead();
    void Broadcast(const std::function<void(Component&)>& hook) const;
    void NotifyPause(bool paused) const;
    void NotifyFocus(bool hasFocus) const;
    void NotifyQuit() const;

    std::vector<std::unique_ptr<Object>> _objects;
    std::unordered_map<std::type_index, std::vector<Component*>> _componentsByType;
    std::vector<Component*> _awaitingStart;
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    std::vector<PendingLoad> _loads;
    std::string _activeSceneName;
    std::uint64_t _nextSerial = 0;
    bool _hasDead = false;
};

/// An empty, active object at its parent's origin, on its parent's layer.
Object& CreateObject(std::string name, Object* parent = nullptr);

/// A copy of a template, at the world pose given or else at the template's own local pose.
Object& Instantiate(const Template& source, Object* parent = nullptr,
                    std::optional<Pose> pose = std::nullopt);

/// Destroys an object and everything under it. Harmless on one that is already dead.
void Destroy(Object& object);

/// Lets an object without a parent survive scene loads.
void KeepAcrossScenes(Object& object);

/// Every `T` on an active object, enabled or not, oldest first.
template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
    const auto isT = [](const Component& one) { return dynamic_cast<const T*>(&one) != nullptr; };
    std::vector<T*> matches;
    for (Component* component : World::Current().Search(isT, inactive)) {
        matches.push_back(dynamic_cast<T*>(component));
    }
    return matches;
}

template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> matches = FindAllInScene<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
}

inline const std::string& ActiveSceneName() {
    return World::Current().ActiveSceneName();
}

}  // namespace nightlark
