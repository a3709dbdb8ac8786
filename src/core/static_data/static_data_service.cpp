/*
 * Keeps six tables of content records in memory and finds records in them by key. Load must run
 * first: it fills each table through LoadTable, which takes keys from KeyOf and uses Find to
 * refuse duplicates, and then checks that there is one hub. The lookups run the same Find over the
 * filled tables, scanning from the front.
 */
#include "core/static_data/static_data_service.h"

#include <fmt/core.h>

#include <algorithm>

namespace nightlark {
namespace {

std::string_view KeyOf(const EnemyStaticData& record) {
    return EnumName(record.TypeId());
}

std::string_view KeyOf(const LevelStaticData& record) {
    return record.LevelKey;
}

std::string_view KeyOf(const SpecialItemStaticData& record) {
    return EnumName(record.Type());
}

// Serves items, shop items and tasks. For the other three types the overloads above win, because
// C++ prefers a non-template function on an equal match.
std::string_view KeyOf(const auto& record) {
    return record.Id();
}

template <class Record>
Record* Find(const std::vector<Record*>& table, std::string_view key) {
    const auto found = std::ranges::find(table, key, [](Record* record) { return KeyOf(*record); });
    return found == table.end() ? nullptr : *found;
}

template <class Record>
void LoadTable(std::vector<Record*>& table, std::string_view folder) {
    // Without this, a second Load would find the records' keys already taken.
    table.clear();
    for (Record* record : Content::Current().LoadAll<Record>(folder)) {
        const std::string_view key = KeyOf(*record);
        if (key.empty()) {
            record->Fail("expected a key that is not empty");
        }
        // The search runs before the record is added, so it can't match itself, and the later of
        // two clashing records gets the error.
        if (const Record* earlier = Find(table, key)) {
            record->Fail(fmt::format(R"(the key "{}" is taken by {})", key, earlier->Path()));
        }
        table.push_back(record);
    }
}

}  // namespace

void StaticDataService::Load() {
    LoadTable(_monsters, "StaticData/Enemy/EnemyData");
    LoadTable(_levels, "StaticData/Levels");
    LoadTable(_items, "StaticData/Items");
    LoadTable(_specialItems, "StaticData/SpecialItems");
    LoadTable(_shopItems, "StaticData/ShopItems");
    LoadTable(_tasks, "StaticData/Tasks");

    const std::vector<const LevelStaticData*> hubs = LevelsOf(LevelType::Hub);
    if (hubs.empty()) {
        throw ContentError("StaticData/Levels: expected a level whose levelType is Hub");
    }
    if (hubs.size() > 1) {
        hubs[1]->Fail("expected one hub, and " + hubs[0]->Path() + " is one already");
    }
}

const EnemyStaticData* StaticDataService::ForEnemy(EnemyTypeId typeId) const {
    return Find(_monsters, EnumName(typeId));
}

const LevelStaticData* StaticDataService::ForLevel(std::string_view levelName) const {
    return Find(_levels, levelName);
}

const LevelStaticData& StaticDataService::ForHub() const {
    // Load has made sure of one hub; before that, at(0) throws on the empty list. The list is a
    // temporary, but the reference is to the record itself.
    return *LevelsOf(LevelType::Hub).at(0);
}

std::vector<const LevelStaticData*> StaticDataService::ForScenes() const {
    return LevelsOf(LevelType::Gameplay);
}

ItemStaticData* StaticDataService::ForItem(std::string_view itemId) const {
    return Find(_items, itemId);
}

const SpecialItemStaticData* StaticDataService::ForSpecialItem(SpecialItemType type) const {
    return Find(_specialItems, EnumName(type));
}

const ShopItemStaticData* StaticDataService::ForShopItem(std::string_view id) const {
    return Find(_shopItems, id);
}

const TaskStaticData* StaticDataService::ForTask(std::string_view taskId) const {
    return Find(_tasks, taskId);
}

std::vector<const LevelStaticData*> StaticDataService::LevelsOf(LevelType type) const {
    // Filters a copy, so the table stays whole and the result keeps its order.
    std::vector<const LevelStaticData*> levels = _levels;
    std::erase_if(levels, [&](const LevelStaticData* level) { return level->LevelType != type; });
    return levels;
}

}  // namespace nightlark
