/*
 * Hands the interface's component classes to the registry, in groups that follow the folders of
 * their headers. It passes types only, so nothing is created here. The sound components come last,
 * through their own registration function. Because registration.h only forward-declares Registry,
 * code that calls RegisterUi doesn't pull in the component headers.
 */
#include "ui/registration.h"

#include "engine/scene/registry.h"
#include "ui/debug/ads_debug_view.h"
#include "ui/debug/debug_tools_spawner.h"
#include "ui/debug/fps_counter.h"
#include "ui/debug/shop_debug_tester.h"
#include "ui/debug/temp_debug_mode.h"
#include "ui/debug/temp_open_levels_button.h"
#include "ui/effects/axis_ping_pong_mover.h"
#include "ui/effects/finger_pointer_animation.h"
#include "ui/effects/floating_ui_pattern.h"
#include "ui/effects/pulse_effect.h"
#include "ui/effects/rotation_effect.h"
#include "ui/effects/ui_arc_move.h"
#include "ui/effects/ui_group_blink_animation.h"
#include "ui/hub/computer_tab_view.h"
#include "ui/hub/hub_shop_tasks_window.h"
#include "ui/hub/level_button.h"
#include "ui/hub/money_bar_view.h"
#include "ui/hub/money_fly_animation.h"
#include "ui/hub/shop_item_view.h"
#include "ui/hub/shop_tab_view.h"
#include "ui/hub/task_item_view.h"
#include "ui/hub/tasks_tab_view.h"
#include "ui/hud/actor_ui.h"
#include "ui/hud/guard_wake_up_timer_view.h"
#include "ui/hud/hp_bar.h"
#include "ui/hud/hud_service.h"
#include "ui/hud/money_view.h"
#include "ui/hud/objective_text_view.h"
#include "ui/kit/base_window.h"
#include "ui/kit/custom_toggle.h"
#include "ui/kit/fill_toggle_animator.h"
#include "ui/kit/keep_ui_on_top.h"
#include "ui/kit/mobile_button.h"
#include "ui/offers/revive_offer_window.h"
#include "ui/offers/reward_offer_window.h"
#include "ui/sound/registration.h"
#include "ui/tutorial/highlight/tutorial_cutout_overlay.h"
#include "ui/tutorial/highlight/tutorial_highlight_controller.h"
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"
#include "ui/tutorial/reporters/tutorial_chest_reporter.h"
#include "ui/tutorial/reporters/tutorial_special_item_selection_reporter.h"
#include "ui/tutorial/reporters/tutorial_special_items_dropdown_reporter.h"
#include "ui/tutorial/reporters/tutorial_trigger_reporter.h"
#include "ui/tutorial/views/first_launch_tutorial.h"
#include "ui/tutorial/views/guide_trail.h"
#include "ui/tutorial/views/tutorial_event_hint_view.h"
#include "ui/tutorial/views/tutorial_scroll_area_blocker.h"
#include "ui/tutorial/views/tutorial_step_object_visibility.h"
#include "ui/tutorial/views/tutorial_ui_pointer.h"
#include "ui/tutorial/views/tutorial_walls_group.h"
#include "ui/tutorial/views/tutorial_world_hint.h"

namespace nightlark {

// A new interface component needs its header included above and its class named in one of these
// lists. A new sound component belongs in RegisterSoundComponents instead.
void RegisterUi(Registry& registry) {
    // BaseWindow is listed in its own right. The windows derived from it are still named
    // separately further down, since each list entry stands for one class.
    registry
        .AddComponents<BaseWindow, CustomToggle, FillToggleAnimator, KeepUiOnTop, MobileButton>();
    registry.AddComponents<AxisPingPongMover, FingerPointerAnimation, FloatingUIPattern,
                           PulseEffect, RotationEffect, UIArcMove, UiGroupBlinkAnimation>();
    registry.AddComponents<ActorUI, GuardWakeUpTimerView, HpBar, HUDService, MoneyView,
                           ObjectiveTextView>();
    registry
        .AddComponents<ComputerTabView, HubShopTasksWindow, LevelButton, MoneyBarView,
                       MoneyFlyAnimation, ShopItemView, ShopTabView, TaskItemView, TasksTabView>();
    // Both windows describe their parts as fields, so the buttons and texts they use are set from
    // content and not built in code.
    registry.AddComponents<ReviveOfferWindow, RewardOfferWindow>();
    // One call covers three folders: highlight, reporters and views. TutorialHighlightController
    // works together with two others here: it searches the scene for TutorialStepHighlightTarget
    // markers and shows or hides a TutorialCutoutOverlay.
    registry.AddComponents<
        TutorialCutoutOverlay, TutorialHighlightController, TutorialStepHighlightTarget,
        TutorialChestReporter, TutorialSpecialItemSelectionReporter,
        TutorialSpecialItemsDropdownReporter, TutorialTriggerReporter, FirstLaunchTutorial,
        GuideTrail, TutorialEventHintView, TutorialScrollAreaBlocker, TutorialStepObjectVisibility,
        TutorialUiPointer, TutorialWallsGroup, TutorialWorldHint>();
    // No build condition surrounds this call, so the debug components are registered wherever
    // RegisterUi runs.
    registry.AddComponents<AdsDebugView, DebugToolsSpawner, FPSCounter, ShopDebugTester,
                           TempDebugMode, TempOpenLevelsButton>();
    // Kept as a separate function, so that the sound headers are needed only in its own source.
    RegisterSoundComponents(registry);
}

}  // namespace nightlark
