/*
 * Hands the registry what physics is made of: the world as a module, the settings as an asset, and
 * the colliders, the mover and the body as components.
 */
#include "engine/physics/registration.h"

#include "engine/physics/capsule_mover.h"
#include "engine/physics/colliders.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterPhysics(Registry& registry) {
    registry.AddModule<PhysicsWorld>();
    registry.AddAssets<PhysicsSettings>();
    registry.AddComponents<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CapsuleMover,
                           PhysicsBody>();
}

}  // namespace nightlark
