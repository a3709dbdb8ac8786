/*
 * Applies the tools that work along the camera's aim. Each handler checks what it needs first and
 * leaves through Refuse with nothing spent; otherwise it plays the sound, acts and leaves through
 * Spend. Jamming takes effect at once, while the dart's effect waits for its projectile to hit.
 */
#include "gameplay/tools/ranged_use_handlers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/interaction/interaction_raycaster.h"
#include "gameplay/tools/effects.h"
#include "gameplay/tools/special_item_inventory.h"
#include "gameplay/tools/special_projectile_launcher.h"

namespace nightlark {
namespace {

bool Refuse(const SpecialItemStaticData& item, std::string_view reason) {
    ReportToolFailed(&item, reason);
    return false;
}

// Consumes before deselecting, because TryConsumeActiveItem finds its slot through the selection.
// When the last use goes, the inventory has already deselected and Deselect does nothing.
bool Spend(const SpecialItemStaticData& item, const SpecialItemUseContext& context,
           std::string_view targetType) {
    context.Inventory->TryConsumeActiveItem();
    context.Inventory->Deselect();
    ReportToolUsed(item, targetType);
    return true;
}

}  // namespace

bool CameraJammerUseHandler::TryUse(const SpecialItemStaticData& item, IInteractable* /*target*/,
                                    const SpecialItemUseContext& context) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return Refuse(item, "camera_not_found");
    }
    const std::optional<RayHit> hit = Physics::CastRay(AimOf(*camera), MaxDistance);
    if (!hit) {
        return Refuse(item, "no_target");
    }
    auto* jammable = hit->collider->FindInParents<IJammable>();
    if (!jammable) {
        return Refuse(item, "wrong_target");
    }
    PlayAt(item.UseSound(), {});
    jammable->Jam(item.EffectDuration());
    return Spend(item, context, TypeName(typeid(*jammable)));
}

bool SleepDartUseHandler::TryUse(const SpecialItemStaticData& item, IInteractable* /*target*/,
                                 const SpecialItemUseContext& context) {
    if (!item.ProjectileTemplate()) {
        return Refuse(item, "projectile_prefab_missing");
    }
    PlayAt(item.UseSound(), {});
    context.ProjectileLauncher->Launch(item.ProjectileTemplate(), item.ProjectileSpeed(),
                                       item.EffectDuration());
    // The dart is paid for at launch, so a miss costs a use too, and the target type is fixed
    // because nothing has been hit yet.
    return Spend(item, context, "projectile");
}

}  // namespace nightlark
