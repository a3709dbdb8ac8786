// Remembers for good that a door's lock was picked.
#pragma once

#include <optional>
#include <string>

#include "core/progress/saved_progress.h"
#include "gameplay/doors/door.h"

namespace nightlark {

class DoorLockProgressSaver final : public Component, public ISavedProgress {
public:
    /// Nothing for a door that is not saved.
    std::optional<std::string> SavedId() const {
        return _saveUnlockedState ? std::optional(_doorId) : std::nullopt;
    }

    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    bool HasIdOrWarns() const;

    bool _saveUnlockedState = false;
    std::string _doorId;
    Ref<Door> _door;
};

}  // namespace nightlark
