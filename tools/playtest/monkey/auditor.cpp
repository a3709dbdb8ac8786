/*
 * Checks a running game after each frame by working out what should have changed and comparing it
 * with what did. The session's events are read first, because they explain new items, hauls,
 * purchases and used tools; the items come next, and the worth of those sold goes on to the check
 * of the purse. The saved text is compared from frame to frame to notice a save, which is then
 * held against the scene and the hub's earlier stock. A broken rule throws a Violation out of the
 * frame's audit.
 */
#include "monkey/auditor.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/flow/save_load_service.h"
#include "core/progress/data_extensions.h"
#include "core/progress/persistent_progress_service.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "driver/search.h"
#include "engine/device/preferences.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/tools/special_item_inventory.h"
#include "gameplay/van/van_loot_zone.h"
#include "player/health/player_health.h"

namespace nightlark::playtest {
namespace {

using Ids = std::multiset<std::string>;

constexpr double ChestTime = 4;       // seconds within which a chest's loot is out
constexpr double LongestFreeze = 15;  // seconds with nothing on the screen that would end it
constexpr float DeepestFloor = -10;   // metres
constexpr float FurthestPerch = 4;    // metres from where one can walk

// The text is formatted only on failure, but the arguments are evaluated on each call, so they
// must be valid even when the rule holds.
template <class... Args>
void Demand(bool holds, fmt::format_string<Args...> problem, const Args&... args) {
    if (!holds) {
        throw Violation(fmt::vformat(problem, fmt::make_format_args(args...)));
    }
}

const PlayerProgress& Progress() {
    return *ServiceLocator::Container().Registered<IPersistentProgressService>().Progress();
}

const IStaticDataService& StaticData() {
    return ServiceLocator::Container().Registered<IStaticDataService>();
}

// This is the record as last written, while Progress() is the live one. A difference between two
// readings of this text is how a save is noticed.
std::string SavedText() {
    return Preferences::Current().GetString(SaveLoadService::ProgressKey);
}

/// The kinds of what the hub keeps for the player: loose, in the van and on the shelves.
Ids KindsInStock(const PlayerProgress& progress) {
    // A multiset, because two items of one kind must be matched by two records.
    Ids ids;
    const auto add = [&](const auto& records) {
        for (const auto& record : records) {
            ids.insert(record.ItemStaticDataId);
        }
    };
    add(progress.WorldItems);
    add(progress.VanStoredItems);
    add(progress.DisplaySlots);
    return ids;
}

/// What the hub keeps for the player: each loose and stored item by its record's `Id`, each shelf
/// by its place.
std::set<std::string> StockOf(const PlayerProgress& progress) {
    std::set<std::string> stock;
    for (const auto* records : {&progress.WorldItems, &progress.VanStoredItems}) {
        for (const WorldItemData& record : *records) {
            stock.insert(record.Id);
        }
    }
    for (const DisplaySlotData& shelf : progress.DisplaySlots) {
        // A shelf has no record id here, so its kind, slot and scene together make the key.
        // Another kind put on the same shelf therefore counts as one entry lost and one gained.
        stock.insert(
            fmt::format("{} on {} in {}", shelf.ItemStaticDataId, shelf.SlotId, shelf.SceneKey));
    }
    return stock;
}

/// The items that the van holds at the end of a mission go into the record by these ids.
std::set<std::string> HaulIn(const VanLootZone* van) {
    std::set<std::string> haul;
    // Without a van the loop runs over an empty list, and the haul is empty.
    for (const Ref<PickableItem>& item : van ? van->Items() : std::vector<Ref<PickableItem>>{}) {
        if (item && item->ItemStaticData()) {
            haul.insert(item->WorldItemId());
        }
    }
    return haul;
}

Ids RecordedItems(const PlayerProgress& progress, bool isInHub) {
    Ids ids = isInHub ? KindsInStock(progress) : Ids();
    ids.insert(progress.Inventory.SlotItemIds.begin(), progress.Inventory.SlotItemIds.end());
    ids.insert({progress.Inventory.HandItemId, progress.Inventory.HeavyItemId});
    ids.erase("");
    return ids;
}

/// In the hub everything is the player's; on a mission, only what is carried.
void DemandRecordMatchesScene(const PlayerProgress& progress, const Object& hero, bool isInHub) {
    // Inactive objects are searched too. On a mission, an item counts as carried if it is inactive
    // or sits under the hero; loose active ones belong to the level and are left out.
    Ids owned;
    for (const PickableItem* item : FindAllInScene<PickableItem>(Inactive::Include)) {
        if (isInHub || !item->Owner().IsActive() || item->Owner().IsUnder(hero)) {
            owned.insert(item->ItemStaticData()->Id());
        }
    }
    const Ids recorded = RecordedItems(progress, isInHub);
    Demand(owned == recorded, "the player has {}, but the record lists {}", owned, recorded);
}

// Unreadable parameters and a missing key both give a default Json, so callers choose their own
// fallback.
Json ParameterOf(const sdk::LoggedEvent& event, std::string_view key) {
    const Json parameters = Json::Parse(event.parameters).value_or(Json());
    const Json* value = parameters.Find(key);
    return value ? *value : Json();
}

std::string TextOf(const sdk::LoggedEvent& event, std::string_view key) {
    const Json value = ParameterOf(event, key);
    return value.AsText() ? *value.AsText() : "";
}

// Gives the same names that events carry in "item_type", so both can be keys of toolsByUse.
std::string UseOf(const SpecialItemStaticData& tool) {
    return std::string(EnumName(tool.UseType()));
}

}  // namespace

// Both subscriptions capture this object, so it must stay where it was built, and the session must
// outlive it.
Auditor::Auditor(Session& session) : _session(session) {
    // The books open on what the hub kept at the last save.
    if (const auto saved = DataExtensions::ToDeserealized(SavedText())) {
        _hubStock = StockOf(*saved);
    }
    _frames = session.FrameEnded.Subscribe([this] { AuditFrame(); });
    // The error is only noted here and raised by the next audit, so that nothing is thrown from
    // inside the code that was logging.
    _logging = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            _loggedError = line;
        }
    });
}

// Replaces the expected tools with those in the last save seen, and leaves money and claimed tasks
// as they were. Without this, a tool used after that save would look like one gained from nowhere.
void Auditor::NoteRestart() {
    if (const auto saved = DataExtensions::ToDeserealized(_savedText); saved && _purse) {
        // Only tools that were used up may come back: every other change is saved at once.
        _purse->toolsByUse.clear();
        for (const SpecialItemProgress& tool : saved->SpecialItems()) {
            // The types before CameraJammer share one use, so their counts are added up: 2 of one
            // and 3 of another make 5 under "Lockpick".
            const bool isLockpick = tool.Type < SpecialItemType::CameraJammer;
            _purse->toolsByUse[isLockpick ? "Lockpick" : std::string(EnumName(tool.Type))] +=
                tool.Count;
        }
    }
}

// The order matters. Events set the chest time and the haul that AuditItems relies on, AuditItems
// gives the sold value that AuditPurse needs, and AuditPurse reads the events once more before
// they are cleared. The time is checked even when there is no player.
void Auditor::AuditFrame() {
    Demand(!_loggedError, "the game logged an error: {}", _loggedError.value_or(""));
    for (const sdk::LoggedEvent& event : _session.events) {
        const std::string level = TextOf(event, "level_id");
        ++_tally[level.empty() ? event.name : event.name + ' ' + level];
        if (event.name == "chest_opened") {
            _chestOpenedAt = Time::Now();
        } else if (event.name == "mission_completed") {
            const std::set<std::string> haul = HaulIn(FindInScene<VanLootZone>());
            Demand(std::ssize(haul) == ParameterOf(event, "stolen_items").AsInt().value_or(0),
                   "the van held {}, but the mission reported {}", haul, event.parameters);
            // Kept until a changed save is read, which may be several frames later.
            _haul.insert(haul.begin(), haul.end());
        }
    }
    AuditTime();
    if (Object* hero = FindPlayer()) {
        // Another hero object means that a scene has been loaded, so the items known from the last
        // one no longer apply.
        if (_hero != hero) {
            AuditArrival(*hero);
        }
        AuditPurse(AuditItems(ActiveSceneName() == HubSceneKey));
        AuditPlace(*hero);
    }
    _session.events.clear();
}

// Takes the new scene as the starting point for items, health and place. The purse is not reset,
// so money and tools must still add up across a change of scene.
void Auditor::AuditArrival(Object& hero) {
    _hero = &hero;
    _arrivalPoint = hero.Position();
    _health = hero.Require<PlayerHealth>().CurrentHealth();
    // A chest opened in the last scene must not excuse an item that appears in this one. Even at
    // time 0, 0 - (-4) is 4, which is not below ChestTime.
    _chestOpenedAt = -ChestTime;
    _items.clear();
    for (PickableItem* item : FindAllInScene<PickableItem>(Inactive::Include)) {
        _items.push_back({item, item->ItemStaticData()->Id(), item->Price()});
    }
    DemandRecordMatchesScene(Progress(), hero, ActiveSceneName() == HubSceneKey);
    _savedText = SavedText();
}

int Auditor::AuditItems(bool isInHub) {
    const float health = _hero->Require<PlayerHealth>().CurrentHealth();
    // Stores the new health and compares it with the old in one step. On a mission, an item may
    // vanish only in a frame in which the health changed.
    const bool wasHit = std::exchange(_health, health) != health;
    int soldValue = 0;
    // The reference turns false once its item is gone, which is why the id and price were copied
    // beforehand. In the hub a missing item counts as sold: two priced 30 and 50 return 80.
    for (const KnownItem& known : _items) {
        Demand(known.item || isInHub || wasHit, "the {} vanished", known.id);
        Demand(!known.item || known.item->Owner().Position().y > DeepestFloor,
               "the {} fell out of the world", known.id);
        soldValue += !known.item && isInHub ? known.price : 0;
    }
    // Forgets the missing items, so that each is paid for only once.
    std::erase_if(_items, [](const KnownItem& known) { return !known.item; });

    bool hasNewItems = false;
    for (PickableItem* item : FindAllInScene<PickableItem>(Inactive::Include)) {
        if (std::ranges::count(_items, Ref(item), &KnownItem::item) == 0) {
            _items.push_back({item, item->ItemStaticData()->Id(), item->Price()});
            // For a chest opened at 10 s, an item first seen at 13.9 s passes and one at 14 s
            // fails. The item is already in the list because the message takes its id from there.
            Demand(Time::Now() - _chestOpenedAt < ChestTime, "the {} appeared", _items.back().id);
            hasNewItems = true;
        }
    }

    // The player's own taps come before the frame's other work, and may save before a chest shoots.
    const std::string saved = SavedText();
    // The record is parsed only when its text has changed.
    if (std::exchange(_savedText, saved) != saved) {
        const std::unique_ptr<PlayerProgress> record = DataExtensions::ToDeserealized(saved);
        if (isInHub && !hasNewItems) {
            DemandRecordMatchesScene(*record, *_hero, true);
        }
        AuditStock(StockOf(*record), isInHub);
    }
    return soldValue;
}

void Auditor::AuditStock(const std::set<std::string>& stock, bool isInHub) {
    // The hub's own rules are checked against its scene. Away from it, nothing that it keeps may
    // go, and only the end of a mission adds to it: the haul in the van, of which an item that was
    // stored before replaces its own record.
    if (!isInHub || !_haul.empty()) {
        // Checked before the full comparison, so that a loss is reported by the missing entries
        // alone.
        std::set<std::string> lost;
        std::ranges::set_difference(_hubStock, stock, std::inserter(lost, lost.end()));
        Demand(lost.empty(), "the hub lost {}", lost);
        // If the hub had a and b and the haul is b and c, the save must hold exactly a, b and c.
        // Being a set, it keeps b once.
        std::set<std::string> expected = _hubStock;
        expected.insert(_haul.begin(), _haul.end());
        Demand(stock == expected, "the hub has {}, but it had {} and a haul of {}", stock,
               _hubStock, _haul);
    }
    // The accepted stock becomes the base for the next save, and the haul is used up.
    _hubStock = stock;
    _haul.clear();
}

// Starts from the last frame's purse and applies each known cause of change. With 100 in hand,
// loot sold for 80 and an offer bought for 50, the player must have 130.
void Auditor::AuditPurse(int soldValue) {
    const Purse actual = PurseOf(Progress());
    // On the first call there is no earlier purse, so the present one stands in for it.
    Purse expected = std::exchange(_purse, actual).value_or(actual);
    expected.money += soldValue;
    for (const std::string& task : actual.claimedTasks) {
        // The insertion succeeds only for a task not yet known as claimed, so its reward is added
        // once.
        if (expected.claimedTasks.insert(task).second) {
            expected.money += StaticData().ForTask(task)->RewardMoney();
        }
    }
    for (const sdk::LoggedEvent& event : _session.events) {
        const std::string use = TextOf(event, "item_type");
        if (event.name == "shop_item_bought") {
            const ShopItemStaticData& offer = *StaticData().ForShopItem(TextOf(event, "item_id"));
            expected.money -= offer.Price();
            ++expected.toolsByUse[UseOf(*offer.SpecialItem())];
        } else if (event.name == "rewarded_success" &&
                   TextOf(event, "placement") == "reward_legendary_lockpick") {
            ++expected.toolsByUse["Lockpick"];
        } else if ((event.name == "special_item_used" && use != "Lockpick") ||
                   (!use.empty() && TextOf(event, "reason") == "chance_failed")) {
            --expected.toolsByUse[use];
        }
    }
    // PurseOf lists no empty slots, and a map with a count of 0 is not equal to one without that
    // key.
    std::erase_if(expected.toolsByUse, [](const auto& tools) { return tools.second == 0; });
    Demand(actual == expected, "the player has ${}, {} and {}, but should have ${}, {} and {}",
           actual.money, actual.toolsByUse, actual.claimedTasks, expected.money,
           expected.toolsByUse, expected.claimedTasks);
}

// The session's clock is compared with the last moment at which game time moved or a closing
// control was found. If time stops at 100 s with no such control, 114.9 s still passes and 115 s
// does not.
void Auditor::AuditTime() {
    const auto offersAWayOn = [] {
        return !ControlsNamed("CloseAd").empty() || !ControlsNamed("CloseOffer").empty();
    };
    if (Time::Delta() > 0 || offersAWayOn()) {
        _timeRanAt = _session.Clock();
    }
    Demand(_session.Clock() - _timeRanAt < LongestFreeze, "time was left frozen");
}

void Auditor::AuditPlace(const Object& hero) const {
    if (Time::Frame() % 60 != 0) {
        return;
    }
    // The path need not reach the player: it may end short, as long as its last corner is less
    // than FurthestPerch away. No path at all fails.
    const NavigationPath path =
        Navigation::FindPath(_arrivalPoint, hero.Position(), Walker::Anyone);
    Demand(!path.corners.empty() &&
               glm::distance(path.corners.back(), hero.Position()) < FurthestPerch,
           "the player is outside the world");
}

// Tools are counted from the player's own slots, money and tasks from the live record. A player
// must be in the scene, which AuditFrame makes sure of before it gets here.
Auditor::Purse Auditor::PurseOf(const PlayerProgress& progress) {
    Purse purse{.money = progress.Money()};
    const auto& bar = FindPlayer()->Require<SpecialItemInventory>();
    for (int i = 0; i < bar.SlotCount(); ++i) {
        if (const SpecialItemSlot* slot = bar.GetSlot(i); slot->HasItems()) {
            purse.toolsByUse[UseOf(*slot->Item())] += slot->Count();
        }
    }
    for (const TaskProgress& task : progress.Tasks) {
        if (task.RewardClaimed) {
            purse.claimedTasks.insert(task.TaskId);
        }
    }
    return purse;
}

}  // namespace nightlark::playtest
