// How the saved record is stored, and how a scene's components take part in it.
#pragma once

#include <memory>

#include "core/progress/player_progress.h"
#include "core/services/service.h"

namespace nightlark {

class ISaveLoadService : public IService {
public:
    /// Asks every writer of the level for its state, then stores the whole record at once.
    virtual void SaveProgress() = 0;
    /// Null when nothing usable is stored.
    virtual std::unique_ptr<PlayerProgress> LoadProgress() = 0;
};

/// A component that takes its state from the record, once its level is built.
class ISavedProgressReader {
public:
    virtual ~ISavedProgressReader() = default;
    virtual void LoadProgress(PlayerProgress& progress) = 0;
};

/// A reader that also writes its state into the record before each save.
class ISavedProgress : public ISavedProgressReader {
public:
    virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

}  // namespace nightlark
