/*
 * Binds the HUD's parts to their field names, which fills the references that the getters hand
 * out. The full types included here are the ones that the header only declares.
 */
#include "ui/hud/hud_service.h"

#include "gameplay/interaction/interaction_ui_controller.h"
#include "gameplay/inventory/inventory_view.h"
#include "gameplay/tools/special_item_inventory_view.h"
#include "player/sticks/joystick.h"
#include "security/traps/trap_alert_ui.h"
#include "ui/hud/guard_wake_up_timer_view.h"
#include "ui/hud/money_view.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

void HUDService::Describe(Fields& fields) {
    fields.Required("movementJoystick", _movementJoystick);
    fields.Required("lookJoystick", _lookJoystick);
    fields.Required("actionButton", _actionButton);
    fields.Required("releaseButton", _releaseButton);
    fields.Required("throwButton", _throwButton);
    fields.Required("interactionUIController", _interactionUIController);
    fields.Required("inventoryView", _inventoryView);
    fields.Required("trapAlertUI", _trapAlertUI);
    fields.Required("specialItemInventoryView", _specialItemInventoryView);
    // A template may leave out these two, so code that uses their getters has to allow for a
    // missing view.
    fields.Optional("guardWakeUpTimerView", _guardWakeUpTimerView);
    fields.Optional("moneyView", _moneyView);
}

}  // namespace nightlark
