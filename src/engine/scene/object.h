// A named thing in the world: a pose, a place in the hierarchy and a list of components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

namespace nightlark {

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

class Object final : public Referent {
public:
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// In content, a child is on its parent's layer unless it names its own.
    nightlark::Layer Layer() const { return _layer; }
    void SetLayer(nightlark::Layer layer) { _layer = layer; }
    /// It never moves or hides, so it is batched and baked. In content, children inherit this too.
    bool IsStatic() const { return _isStatic; }
    /// It is built but held back from the world, so no hook has run but `OnBuilt`.
    bool IsStaged() const { return _isStaged; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all its ancestors are active.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    // Hierarchy.

    Object* Parent() const { return _parent; }
    /// Keeps the world pose. Null moves the object to the top of the scene.
    void SetParent(Object* parent);
    /// Copy the list before a loop that reparents or destroys.
    const std::vector<Object*>& Children() const { return _children; }
    /// A descendant by a path of names, active or not.
    Object* FindChild(std::string_view path) const;
    /// True for the object itself as well.
    bool IsUnder(const Object& ancestor) const;
    /// The last of its siblings is drawn above them.
    void MoveToLastSibling();

    // Pose.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// The product of the scales from the root down.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const;

    // Components. `T` is a component class or an interface that components implement.

    /// On an active object, the creation and enable hooks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Like `Find`, for a component whose absence is a fault in the content.
    template <class T>
    T& Require() const {
        T* match = Find<T>();
        if (!match) {
            FailForLackOf(typeid(T));
        }
        return *match;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Gather(matches);
        return matches;
    }

    /// On this object, or else on the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    /// On this object and below it, parents before their children.
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        for (const Object* object : Subtree(inactive)) {
            object->Gather(matches);
        }
        return matches;
    }

    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> matches = FindAllInChildren<T>(inactive);
        return matches.empty() ? nullptr : matches.front();
    }

    /// This object and its descendants, parents first. `Skip` leaves out switched-off branches.
    std::vector<Object*> Subtree(Inactive inactive = Inactive::Skip) const;

    /// Throws a `ContentError` that names this object and where it was written.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class World;
    friend class Component;
    friend class TreeBuilder;
    friend void Destroy(Object& object);
    friend void KeepAcrossScenes(Object& object);

    explicit Object(std::string name);

    template <class T>
    void Gather(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void FailForLackOf(const std::type_info& type) const;
    void Link(Object* parent);
    static void RefreshActivity(const std::vector<Object*>& roots);
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    const struct ContentNode* _source = nullptr;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    nightlark::Layer _layer;
    bool _isStatic = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isStaged = false;
    bool _isDying = false;
    bool _outlivesScenes = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable Quat _rotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;
};

}  // namespace nightlark
