/*
 * Names the player's types to the registry in one call, grouped by area: body, sticks, hands,
 * health and kit. Records go through AddAssets, and what sits on scene objects through
 * AddComponents.
 */
#include "player/registration.h"

#include "engine/scene/registry.h"
#include "player/body/first_person_controller.h"
#include "player/body/mobile_fpc_input.h"
#include "player/hands/glove_material_applier.h"
#include "player/hands/hands_moving.h"
#include "player/hands/keep_relative_position.h"
#include "player/hands/player_animator_controller.h"
#include "player/health/player_inventory_damage_dropper.h"
#include "player/health/respawn_curtain.h"
#include "player/kit/clip_slot_animator.h"
#include "player/kit/hands_animations.h"
#include "player/kit/ui_button.h"
#include "player/sticks/dynamic_joystick.h"
#include "player/sticks/fixed_joystick.h"
#include "player/sticks/floating_joystick.h"
#include "player/sticks/variable_joystick.h"

namespace nightlark {

void RegisterPlayer(Registry& registry) {
    registry.AddAssets<GameAction, HandsAnimationSettings>();
    registry.AddComponents<Controllable, FirstPersonController, MobileFPCInput>();
    // The base Joystick is listed beside its four variants, so it is registered as a type of its
    // own.
    registry.AddComponents<Joystick, FixedJoystick, FloatingJoystick, DynamicJoystick,
                           VariableJoystick>();
    registry.AddComponents<GloveMaterialApplier, HandsMoving, KeepRelativePosition,
                           PlayerAnimatorController>();
    registry.AddComponents<PlayerHealth, PlayerInventoryDamageDropper, RespawnCurtain>();

    registry.AddAssets<kit::Animation, kit::AnimationsContainer>();
    // ClipStateWatcher derives from StateBehaviour, not directly from Component, and is added by
    // the same call.
    registry.AddComponents<kit::ClipSlotAnimator, kit::ClipStateWatcher, kit::HandsAnimations,
                           kit::SkipUIBlocking, kit::UIButton>();
}

}  // namespace nightlark
