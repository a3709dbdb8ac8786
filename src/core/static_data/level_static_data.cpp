/*
 * Fills a level's record from its fields and, for a mission, adds the guard and loot spawners
 * baked from its scene. `Describe` must read `LevelKey` and `LevelType` before its second half
 * uses them. `RandomItemOf` narrows a list of loot to one rarity and draws from what is left.
 */
#include "core/static_data/level_static_data.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/application.h"

namespace nightlark {

void LevelStaticData::Describe(Fields& fields) {
    fields.Required("levelKey", LevelKey);
    fields.Optional("levelName", LevelName);
    fields.Optional("lootValue", LootValue);
    fields.Optional("lockCause", LockCause);
    fields.Optional("isLock", IsLock);
    fields.Optional("levelIcon", LevelIcon);
    fields.Optional("levelType", LevelType);
    fields.Optional("difficulty", Difficulty);
    fields.Optional("items", Items);
    fields.Optional("tutorialHighlightKey", _tutorialHighlightKey);

    if (LevelType == nightlark::LevelType::Gameplay) {
        const std::string path = LevelSpawners::PathFor(LevelKey);
        // Checked before the load, so that a missing bake is reported with the scene's name. A key
        // of `House` looks for `Spawners/House`.
        fields.Check(Content::Current().Exists(path), "expected a baked scene named " + LevelKey);
        const auto& spawners = Content::Current().Load<LevelSpawners>(path);
        // Both lists are copied, so this record keeps its own.
        EnemySpawners = spawners.EnemySpawners;
        ItemSpawners = spawners.ItemSpawners;
    }
}

// The pointers in `items` must not be null, as each is followed to read its rarity.
ItemStaticData* RandomItemOf(Rarity rarity, const std::vector<ItemStaticData*>& items) {
    std::vector<ItemStaticData*> matches;
    std::ranges::copy_if(items, std::back_inserter(matches),
                         [&](const ItemStaticData* item) { return item->Rarity == rarity; });
    // The empty case is settled first, so `Index` gets a size of at least 1.
    return matches.empty() ? nullptr
                           : matches[GameRandom().Index(static_cast<int>(matches.size()))];
}

}  // namespace nightlark
