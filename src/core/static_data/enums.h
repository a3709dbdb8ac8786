// The enumerations that records, the saved progress and analytics share. Their numbers are stored.
#pragma once

namespace nightlark {

// `Gameplay` makes `LevelStaticData` load the spawners baked for its scene, while `Hub` skips that
// step.
enum class LevelType { Hub, Gameplay };

enum class Difficulty { Easy, Medium, Hard };

// The names matter as well as the numbers: `ItemSpawnMarker` names its object with them.
enum class Rarity { Common, Rare, Epic, Legendary };

enum class EnemyTypeId { Security };

enum class TaskType {
    VisitLocationAndReturnHome,
    StealItemsTotal,
    StealItemsInSingleRun,
    StealHeavyItemsInSingleRun,
    OpenDoorWithLockpickTotal,
    DeliverNoisyItemToVan,
    StealRareItemsInSingleRun,
    OpenLockedDoorsInSingleRun,
    StealValueWithoutHpLoss,
    StealValueUnderTime,
};

// New types belong at the end. One inserted before `CameraJammer` would turn a saved 3 into that
// new type.
enum class SpecialItemType {
    Lockpick_Common,
    Lockpick_Rare,
    Lockpick_Legendary,
    CameraJammer,
    SleepDart,
};

enum class SpecialItemUseType { Lockpick, CameraJammer, SleepDart };

// `None` is the default for levels and shop offers.
enum class TutorialHighlightKey {
    None,
    BuyLockpick,
    CloseComputer,
    OpenSpecialItemsDropdown,
    SelectLockpick,
    ActionButton,
    PocketSlot,
    SellButton,
    SelectLevelCard,
    StartLevelButton,
};

}  // namespace nightlark
