// The base of the components that rebuild saved items when a level loads.
#pragma once

#include <string_view>

#include "core/progress/saved_progress.h"
#include "engine/scene/component.h"

namespace nightlark {

class IGameFactory;
class IStaticDataService;
class PickableItem;

class ItemRestorer : public Component {
public:
    void Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService);

protected:
    /// Null for an id that the static data does not hold, and before `Construct`.
    PickableItem* Rebuild(std::string_view itemId, Pose pose = {}) const;
    /// The record's pose is read in the frame of `root`, or of the world when that is null.
    PickableItem* Rebuild(const WorldItemData& record, const Object* root) const;

private:
    IGameFactory* _gameFactory = nullptr;
    IStaticDataService* _staticDataService = nullptr;
};

}  // namespace nightlark
