// Looks up the records under StaticData/.
#pragma once

#include <string_view>
#include <vector>

#include "core/services/service.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/level_static_data.h"
#include "core/static_data/shop_item_static_data.h"
#include "core/static_data/task_static_data.h"

namespace nightlark {

/// A lookup of an absent key answers null. Lists are in the name order of the records' files.
class IStaticDataService : public IService {
public:
    /// A missing or duplicate key, or anything but one hub, is a `ContentError`.
    virtual void Load() = 0;
    virtual const EnemyStaticData* ForEnemy(EnemyTypeId typeId) const = 0;
    virtual const LevelStaticData* ForLevel(std::string_view levelName) const = 0;
    virtual const LevelStaticData& ForHub() const = 0;
    /// The missions.
    virtual std::vector<const LevelStaticData*> ForScenes() const = 0;
    /// Not constant, since the hold-pose editor writes into it.
    virtual ItemStaticData* ForItem(std::string_view itemId) const = 0;
    virtual const SpecialItemStaticData* ForSpecialItem(SpecialItemType type) const = 0;
    virtual const ShopItemStaticData* ForShopItem(std::string_view id) const = 0;
    virtual std::vector<const ShopItemStaticData*> ForShopItems() const = 0;
    virtual const TaskStaticData* ForTask(std::string_view taskId) const = 0;
    virtual std::vector<const TaskStaticData*> ForTasks() const = 0;
};

class StaticDataService final : public IStaticDataService {
public:
    void Load() override;
    const EnemyStaticData* ForEnemy(EnemyTypeId typeId) const override;
    const LevelStaticData* ForLevel(std::string_view levelName) const override;
    const LevelStaticData& ForHub() const override;
    std::vector<const LevelStaticData*> ForScenes() const override;
    ItemStaticData* ForItem(std::string_view itemId) const override;
    const SpecialItemStaticData* ForSpecialItem(SpecialItemType type) const override;
    const ShopItemStaticData* ForShopItem(std::string_view id) const override;
    std::vector<const ShopItemStaticData*> ForShopItems() const override { return _shopItems; }
    const TaskStaticData* ForTask(std::string_view taskId) const override;
    std::vector<const TaskStaticData*> ForTasks() const override { return _tasks; }

private:
    std::vector<const LevelStaticData*> LevelsOf(LevelType type) const;

    std::vector<const EnemyStaticData*> _monsters;
    std::vector<const LevelStaticData*> _levels;
    std::vector<ItemStaticData*> _items;
    std::vector<const SpecialItemStaticData*> _specialItems;
    std::vector<const ShopItemStaticData*> _shopItems;
    std::vector<const TaskStaticData*> _tasks;
};

}  // namespace nightlark
