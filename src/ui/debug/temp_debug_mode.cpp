/*
 * Connects two buttons to SetEditing, which disables or enables the player's controller and input
 * together and passes the same state to the visible item.
 */
#include "ui/debug/temp_debug_mode.h"

#include "engine/scene/world.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/items/player_interaction.h"
#include "player/body/first_person_controller.h"
#include "player/body/mobile_fpc_input.h"

namespace nightlark {

void TempDebugMode::Describe(Fields& fields) {
    fields.Required("enable", _enable);
    fields.Required("disable", _disable);
}

void TempDebugMode::OnEnable() {
    ListenWhileEnabled(_enable->Clicked, [this] { Vkluchint(); });
    ListenWhileEnabled(_disable->Clicked, [this] { Vikluchint(); });
}

void TempDebugMode::Update() {
    // Searches every frame until there is a controller, since the player may appear later than
    // this object.
    if (!_controller) {
        _controller = FindInScene<FirstPersonController>();
        _input = FindInScene<MobileFPCInput>();
        _interaction = FindInScene<PlayerInteraction>();
    }
}

void TempDebugMode::SetEditing(bool isEditing) {
    // Does nothing until all three are found, so that the player is never left half frozen.
    if (!_controller || !_input || !_interaction) {
        return;
    }
    _controller->SetEnabled(!isEditing);
    _input->SetEnabled(!isEditing);
    if (PickableItem* item = _interaction->VisibleItem()) {
        item->SetDebugHoldEdit(isEditing);
    }
}

}  // namespace nightlark
