/*
 * Carries a door's unlocked state between the door and the player's progress, in both directions,
 * under the door's id.
 */
#include "gameplay/doors/door_lock_progress_saver.h"

namespace nightlark {

void DoorLockProgressSaver::Describe(Fields& fields) {
    fields.Optional("saveUnlockedState", _saveUnlockedState);
    fields.Optional("doorId", _doorId);
    fields.Optional("door", _door);
}

void DoorLockProgressSaver::OnCreate() {
    if (!_door) {
        _door = Find<Door>();
    }
}

void DoorLockProgressSaver::LoadProgress(PlayerProgress& progress) {
    // The id check comes after the flag and the door, so a door that is not saved logs no warning,
    // and before the lookup.
    if (_saveUnlockedState && _door && HasIdOrWarns() && progress.IsDoorUnlocked(_doorId)) {
        _door->SetUnlockedFromProgress();
    }
}

void DoorLockProgressSaver::UpdateProgress(PlayerProgress& progress) {
    if (_saveUnlockedState && _door && _door->IsUnlocked() && HasIdOrWarns()) {
        progress.UnlockDoor(_doorId);
    }
}

bool DoorLockProgressSaver::HasIdOrWarns() const {
    if (_doorId.empty()) {
        Log::Warning("Door id is empty on {}", Owner().Name());
    }
    return !_doorId.empty();
}

}  // namespace nightlark
