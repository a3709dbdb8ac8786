/*
 * Enables its colliders while the step rule holds and disables them otherwise, at each refresh
 * from the base view.
 */
#include "ui/tutorial/views/tutorial_walls_group.h"

#include "engine/physics/collider.h"

namespace nightlark {

void TutorialWallsGroup::Describe(Fields& fields) {
    fields.Optional("wallColliders", _wallColliders);
    _rule.ReadFrom(fields, "disableWhenTutorialCompleted");
}

void TutorialWallsGroup::OnCreate() {
    if (_wallColliders.empty()) {
        // Inactive children are searched too, so walls switched off at creation are governed as
        // well.
        const std::vector<Collider*> found = Owner().FindAllInChildren<Collider>(Inactive::Include);
        _wallColliders.assign(found.begin(), found.end());
    }
}

void TutorialWallsGroup::Refresh(const ITutorialService& tutorial) {
    for (const Ref<Collider>& wall : _wallColliders) {
        if (wall) {
            wall->SetEnabled(_rule.Holds(tutorial));
        }
    }
}

}  // namespace nightlark
