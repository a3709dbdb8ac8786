// Holds the one current saved record.
#pragma once

#include <memory>

#include "core/progress/player_progress.h"
#include "core/services/service.h"

namespace nightlark {

class IPersistentProgressService : public IService {
public:
    /// Null until start-up has set it.
    virtual PlayerProgress* Progress() const = 0;
    virtual void SetProgress(std::unique_ptr<PlayerProgress> progress) = 0;
};

class PersistentProgressService final : public IPersistentProgressService {
public:
    PlayerProgress* Progress() const override { return _progress.get(); }
    void SetProgress(std::unique_ptr<PlayerProgress> progress) override {
        _progress = std::move(progress);
    }

private:
    std::unique_ptr<PlayerProgress> _progress;
};

}  // namespace nightlark
