// The parts of the saved record. `Serialize` lists each one's keys, in the order they are written.
#pragma once

#include <string>
#include <vector>

#include "core/static_data/enums.h"
#include "engine/base/math.h"

namespace nightlark {

// `Type` must stay the first field, since new entries are built as `SpecialItemProgress{type}`.
struct SpecialItemProgress {
    // An entry loaded without a `Type` key becomes this one.
    SpecialItemType Type = SpecialItemType::Lockpick_Common;
    // Loading refuses a negative count.
    int Count = 0;

    void Serialize(auto& field) {
        field("Type", Type);
        field("Count", Count);
    }
};

/// The ids are those of item records. An empty one stands for no item.
struct InventoryProgress {
    std::string HandItemId;
    std::string HeavyItemId;
    std::vector<std::string> SlotItemIds;

    void Serialize(auto& field) {
        field("HandItemId", HandItemId);
        field("HeavyItemId", HeavyItemId);
        field("SlotItemIds", SlotItemIds);
    }
};

// Carries a `Vec3` through `Serialize` as three named keys. The braces in `AsVectorData` fill the
// fields by position, so X, Y and Z must keep this order.
struct Vector3Data {
    float X = 0;
    float Y = 0;
    float Z = 0;

    Vec3 AsVector() const { return {X, Y, Z}; }

    void Serialize(auto& field) {
        field("X", X);
        field("Y", Y);
        field("Z", Z);
    }
};

struct Vector3Extensions {
    static Vector3Data AsVectorData(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
};

// Serves both the items in `WorldItems` and those in `VanStoredItems`. Two items of the same kind
// share `ItemStaticDataId` and differ in `Id`, which is what `RemoveWorldItem` matches.
struct WorldItemData {
    std::string Id;  // of this one physical item
    std::string ItemStaticDataId;
    std::string SceneKey;
    Vector3Data Position;
    Vector3Data Rotation;  // Euler angles

    void Serialize(auto& field) {
        field("Id", Id);
        field("ItemStaticDataId", ItemStaticDataId);
        field("SceneKey", SceneKey);
        field("Position", Position);
        field("Rotation", Rotation);
    }
};

// Names only the kind of item. Unlike `WorldItemData`, it holds no id of a single physical item.
struct DisplaySlotData {
    std::string SlotId;
    std::string SceneKey;
    std::string ItemStaticDataId;

    void Serialize(auto& field) {
        field("SlotId", SlotId);
        field("SceneKey", SceneKey);
        field("ItemStaticDataId", ItemStaticDataId);
    }
};

// `TaskId` must come first, because `GetOrCreateTaskProgress` builds an entry from the id alone
// and leaves the value at 0 and both flags false.
struct TaskProgress {
    std::string TaskId;
    int Value = 0;
    bool IsCompleted = false;
    // Separate from `IsCompleted`, so a finished task can still have its reward waiting.
    bool RewardClaimed = false;

    void Serialize(auto& field) {
        field("TaskId", TaskId);
        field("Value", Value);
        field("IsCompleted", IsCompleted);
        field("RewardClaimed", RewardClaimed);
    }
};

// A save without this part loads with an empty step id and both flags false.
struct TutorialProgress {
    std::string SavedStepId;
    bool IsCompleted = false;
    bool LockpickBought = false;

    void Serialize(auto& field) {
        field("SavedStepId", SavedStepId);
        field("IsCompleted", IsCompleted);
        field("LockpickBought", LockpickBought);
    }
};

}  // namespace nightlark
