// The base of everything that has a shape for the physics: solids and trigger volumes.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace nightlark {

struct ColliderProxy;

struct BoxShape {
    Vec3 center;
    Vec3 size{1};
};

/// Upright in its object's frame. One that is no taller than it is wide is a sphere.
struct CapsuleShape {
    Vec3 center;
    float radius = 0.5f;
    float height = 0;  // from tip to tip
};

struct MeshShape {
    std::vector<Vec3> corners;  // three to a triangle
    bool isConvex = false;      // the solid hull around the triangles takes their place
};

using ColliderShape = std::variant<BoxShape, CapsuleShape, MeshShape>;

/// A collider follows its object. Trigger hooks run on the objects of both colliders, when their
/// layers meet; one that is disabled or destroyed inside a trigger gives no exit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// In the frame of its object.
    virtual ColliderShape Shape() const = 0;
    /// Its surface in world space, three corners to a triangle. Round shapes give their box.
    std::vector<Vec3> WorldTriangles() const;

    /// The colliders that overlap this one at this instant, by more than `depth` metres, and whose
    /// layers meet its own, oldest first. At a depth of 0, touching counts. Unlike the trigger
    /// hooks, it does not wait for the next fixed step.
    std::vector<Collider*> Overlapping(float depth = 0) const;

    /// During a trigger's entry hook: where its object stood when it came into that trigger on the
    /// way that it walked, which a slow frame may have carried it past. Elsewhere, where it stands.
    /// A hook that puts it anywhere ends its walk there, and the triggers further on miss it.
    Vec3 EntryPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// For a collider that moves its object by itself: a stride of the walk under way, whose
    /// triggers are entered even where the walk ends beyond them.
    void NoteWalk(Vec3 from, Vec3 to);
    /// Ends the walk under way, at once entering the triggers along it in the order it met them.
    /// A hook that puts the object anywhere cuts the walk short there, so that nothing later in
    /// the frame finds it where it would have gone.
    void FinishWalk();

private:
    bool _isTrigger = false;
    std::unique_ptr<ColliderProxy> _proxy;
};

}  // namespace nightlark
