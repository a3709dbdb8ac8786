#include "ui/registration.h"

#include "engine/scene/registry.h"
#include "ui/effects/axis_ping_pong_mover.h"
#include "ui/effects/finger_pointer_animation.h"
#include "ui/effects/floating_ui_pattern.h"
#include "ui/effects/pulse_effect.h"
#include "ui/effects/rotation_effect.h"
#include "ui/effects/ui_arc_move.h"
#include "ui/effects/ui_group_blink_animation.h"
#include "ui/kit/base_window.h"
#include "ui/kit/custom_toggle.h"
#include "ui/kit/fill_toggle_animator.h"
#include "ui/kit/keep_ui_on_top.h"
#include "ui/kit/mobile_button.h"
#include "ui/offers/revive_offer_window.h"
#include "ui/offers/reward_offer_window.h"
#include "ui/sound/registration.h"

namespace nightlark {

void RegisterUi(Registry& registry) {
    registry
        .AddComponents<BaseWindow, CustomToggle, FillToggleAnimator, KeepUiOnTop, MobileButton>();
    registry.AddComponents<AxisPingPongMover, FingerPointerAnimation, FloatingUIPattern,
                           PulseEffect, RotationEffect, UIArcMove, UiGroupBlinkAnimation>();
    registry.AddComponents<ReviveOfferWindow, RewardOfferWindow>();
    RegisterSoundComponents(registry);
}

}  // namespace nightlark
