// The hub or a mission: its scene, its card on the map, its loot and its guards.
#pragma once

#include <string>
#include <vector>

#include "core/static_data/item_static_data.h"
#include "core/static_data/spawner_data.h"

namespace nightlark {

class LevelStaticData final : public Asset {
public:
    std::string LevelKey;  // the name of its scene
    std::string LevelName;
    std::string LootValue;
    std::string LockCause;
    bool IsLock = false;
    Sprite LevelIcon;
    nightlark::LevelType LevelType = nightlark::LevelType::Hub;
    nightlark::Difficulty Difficulty = nightlark::Difficulty::Easy;
    std::vector<ItemStaticData*> Items;
    std::vector<EnemySpawnerData> EnemySpawners;
    std::vector<ItemSpawnerData> ItemSpawners;

    nightlark::TutorialHighlightKey TutorialHighlightKey() const { return _tutorialHighlightKey; }
    int GuardsCound() const { return static_cast<int>(EnemySpawners.size()); }

    void Describe(Fields& fields) override;

private:
    nightlark::TutorialHighlightKey _tutorialHighlightKey = nightlark::TutorialHighlightKey::None;
};

/// One of the items of that rarity, each as likely as the next. Null when there is none.
ItemStaticData* RandomItemOf(Rarity rarity, const std::vector<ItemStaticData*>& items);

}  // namespace nightlark
