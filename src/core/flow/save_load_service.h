// Keeps the saved record in the preference store.
#pragma once

#include "core/progress/saved_progress.h"

namespace nightlark {

class IGameFactory;
class IPersistentProgressService;

class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* ProgressKey = "Progress";
    /// Keeps a text that could not be read, so that a new game does not destroy it.
    static constexpr const char* UnreadableKey = "Progress.unreadable";

    SaveLoadService(IPersistentProgressService& progressService, IGameFactory& gameFactory)
        : _progressService(progressService), _gameFactory(gameFactory) {}

    void SaveProgress() override;
    std::unique_ptr<PlayerProgress> LoadProgress() override;

private:
    IPersistentProgressService& _progressService;
    IGameFactory& _gameFactory;
};

}  // namespace nightlark
