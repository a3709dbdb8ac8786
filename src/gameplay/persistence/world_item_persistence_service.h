// Drops the saved records of an item that no longer lies in the hub or its van.
#pragma once

#include "core/progress/persistent_progress_service.h"

namespace nightlark {

class PickableItem;

class IWorldItemPersistenceService : public IService {
public:
    /// It does not save.
    virtual void Remove(const PickableItem& item) = 0;
};

class WorldItemPersistenceService final : public IWorldItemPersistenceService {
public:
    explicit WorldItemPersistenceService(IPersistentProgressService& progressService)
        : _progressService(progressService) {}

    void Remove(const PickableItem& item) override;

private:
    IPersistentProgressService& _progressService;
};

/// From both the loose items and the van's.
void RemoveRecordsOf(const PickableItem& item, PlayerProgress& progress);

}  // namespace nightlark
