/*
 * Casts one ray from the camera and looks for the wanted interface on what it hits.
 */
#include "gameplay/interaction/interaction_raycaster.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace nightlark {

void InteractionRaycaster::Describe(Fields& fields) {
    fields.Required("camera", _camera);
    fields.Optional("distance", _distance);
    fields.Required("mask", _mask);
}

template <class Target>
Target* InteractionRaycaster::Cast() const {
    const std::optional<RayHit> hit = Physics::CastRay(AimOf(*_camera), _distance, _mask);
    // The collider may sit on a child, so the parents are searched too. A hit without a Target
    // gives null, as does no hit.
    return hit ? hit->collider->FindInParents<Target>() : nullptr;
}

IInteractable* InteractionRaycaster::GetTarget() const {
    return Cast<IInteractable>();
}

ISpecialItemTarget* InteractionRaycaster::GetSpecialItemTarget() const {
    return Cast<ISpecialItemTarget>();
}

}  // namespace nightlark
