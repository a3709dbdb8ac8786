/*
 * Reads the measures of the concrete colliders from fields and works out their shapes. Where a box
 * has no size, or a mesh collider neither corners nor a model, `ModelRenderer` supplies the
 * measures, and a source that yields too little is reported through `Fail`.
 */
#include "engine/physics/colliders.h"

#include "engine/render/model_renderer.h"

namespace nightlark {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("size", _size);
}

BoxShape BoxCollider::Box() const {
    if (_size) {
        return {_center, *_size};
    }
    const Bounds& bounds = Require<ModelRenderer>().Mesh().Bounds();
    if (bounds.IsEmpty()) {
        Owner().Fail("a BoxCollider needs a size, or a model to fit");
    }
    // When the box is fitted to the model, `_center` is an offset from the middle of the model's
    // bounds, not a place of its own.
    return {bounds.Center() + _center, bounds.Size()};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("radius", _radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _capsule.center);
    fields.Optional("radius", _capsule.radius);
    fields.Optional("height", _capsule.height);
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    if (const std::optional<Field> model = fields.Take("model")) {
        _model = model->As<Model*>();
    }
    fields.Optional("isConvex", _isConvex);
}

ColliderShape MeshCollider::Shape() const {
    MeshShape shape{_corners, _isConvex};
    // Given corners win over a given model, and that model over the drawn one.
    if (_corners.empty()) {
        shape.corners = _model ? _model->Triangles() : Require<ModelRenderer>().Mesh().Triangles();
    }
    if (shape.corners.size() < 3) {
        Owner().Fail("a MeshCollider needs at least one triangle");
    }
    return shape;
}

}  // namespace nightlark
