// The tutorial's steps, in order, and the events that move it on.
#pragma once

namespace nightlark {

// The values index the step table and are compared by order, so a new step needs its row at the
// same place. The names are saved, so renaming one loses the place of players who stopped there.
enum class TutorialStep {
    Movement,
    GoToChest,
    TryOpenDoor,
    Computer,
    BuyLockpick,
    CloseComputer,
    ReturnToDoor,
    OpenToolsDropdown,
    SelectLockpick,
    UnlockDoor,
    OpenChest,
    PickItem,
    Pocket,
    GoToSellPlace,
    SellItem,
    GoToMap,
    SelectLevelCard,
    StartLevel,
    Completed,
};

// One event can serve several steps: `DoorFocused` completes both `GoToChest` and `ReturnToDoor`.
enum class TutorialEventType {
    MovementUsed,
    CameraRotated,
    DoorFocused,
    LockedDoorOpenFailed,
    ComputerOpened,
    LockpickBought,
    ComputerClosed,
    SpecialItemsDropdownOpened,
    LockpickSelected,
    DoorUnlockedWithLockpick,
    ChestOpened,
    ItemPickedUp,
    ItemStoredInPocket,
    SellPlaceReached,
    ItemSold,
    MapOpened,
    LevelCardSelected,
    StartLevelClicked,
};

}  // namespace nightlark
