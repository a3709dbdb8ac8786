// The box, sphere, capsule and mesh colliders. Their measures are in their object's frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace nightlark {

class Model;

/// Without a size it fits the model drawn on its object.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vec3 center, Vec3 size) : _center(center), _size(size) {}

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override { return Box(); }

    Vec3 Center() const { return Box().center; }
    Vec3 Size() const { return Box().size; }

private:
    BoxShape Box() const;

    Vec3 _center;
    std::optional<Vec3> _size;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : _radius(radius) {}

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override { return CapsuleShape{_center, _radius}; }

private:
    Vec3 _center;
    float _radius = 0.5f;  // metres
};

class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    ColliderShape Shape() const override { return _capsule; }

private:
    CapsuleShape _capsule{.radius = 0.5f, .height = 2};
};

/// The triangles of a model, by default the one drawn on its object, or generated ones. Only a
/// convex one has an inside; under a moving `PhysicsBody` every mesh counts as convex.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const Model& model, bool isConvex) : _model(&model), _isConvex(isConvex) {}
    /// Three corners to a triangle, in either winding.
    explicit MeshCollider(std::vector<Vec3> corners, bool isConvex = false)
        : _corners(std::move(corners)), _isConvex(isConvex) {}

    void Describe(Fields& fields) override;
    ColliderShape Shape() const override;

private:
    const Model* _model = nullptr;
    std::vector<Vec3> _corners;
    bool _isConvex = false;
};

}  // namespace nightlark
