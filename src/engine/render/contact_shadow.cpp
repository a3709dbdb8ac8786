/*
 * Works out the patch of shadow under an object by casting a ray from the foot of its models to
 * the ground, and lists the enabled shadows in the scenery. The result is kept until the object's
 * pose version changes.
 */
#include "engine/render/contact_shadow.h"

#include "engine/physics/physics.h"
#include "engine/render/internal/scenery.h"
#include "engine/render/model_renderer.h"

namespace nightlark {
namespace {

constexpr float Reach = 1.0f;  // metres over the ground at which the shadow has faded away
constexpr float Darkness = 0.6f;

}  // namespace

void ContactShadow::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
}

const std::optional<ContactShadow::Patch>& ContactShadow::Cast() {
    if (_castAtPose == Owner().PoseVersion()) {
        return _patch;
    }
    _castAtPose = Owner().PoseVersion();
    // Cleared before the early return, so that finding no shadow is remembered for this pose as
    // well.
    _patch.reset();

    Bounds bounds;
    for (const ModelRenderer* model : Owner().FindAllInChildren<ModelRenderer>()) {
        const Bounds part = model->WorldBounds();
        bounds.Include(part.min);
        bounds.Include(part.max);
    }
    if (bounds.IsEmpty() || IsInHands(Owner())) {
        return _patch;
    }
    constexpr float Lift = 0.15f;
    // Starting a little above the lowest point keeps the ray from beginning in the ground that the
    // object stands on.
    const Vec3 above(bounds.Center().x, bounds.min.y + Lift, bounds.Center().z);
    const LayerMask ground = LayerMask().With(Layer());
    if (const auto hit =
            Physics::CastRay({above, -WorldUp}, Reach + Lift, ground, Triggers::Ignore)) {
        const float fitted = (bounds.Size().x + bounds.Size().z) * 0.42f;
        // Lift is taken off again: ground 0.15 below the start gives the full 0.6, 0.65 gives 0.3
        // and 1.15 nothing.
        _patch = {hit->point, hit->normal, _radius.value_or(fitted),
                  Darkness * Clamp01(1 - (hit->distance - Lift) / Reach)};
    }
    return _patch;
}

void ContactShadow::OnEnable() {
    Scenery::Live().shadows.push_back(this);
}

void ContactShadow::OnDisable() {
    std::erase(Scenery::Live().shadows, this);
}

}  // namespace nightlark
