/*
 * Turns a player's entry into a trigger volume into a configurable tutorial event, by default once
 * per component.
 */
#include "ui/tutorial/reporters/tutorial_trigger_reporter.h"

#include "engine/physics/collider.h"
#include "gameplay/items/player_interaction.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void TutorialTriggerReporter::Describe(Fields& fields) {
    fields.Required("eventType", _eventType);
    fields.Optional("onlyOnce", _onlyOnce);
}

void TutorialTriggerReporter::OnTriggerEnter(Collider& other) {
    // Colliders that do not belong to a player leave the single report unspent.
    if ((_onlyOnce && _isReported) || !other.FindInParents<PlayerInteraction>()) {
        return;
    }
    _isReported = true;
    ReportToTutorial(_eventType);
}

}  // namespace nightlark
