/*
 * Makes the gameplay component classes known to the registry, grouped by area: interaction, doors,
 * chests, items, inventory, tools, persistence, and a last mixed group. AddComponents takes the
 * classes as template arguments, so a new component needs its header above and its name in one of
 * the lists. ItemRestorer is left out, being only the base of the three restorers that are listed.
 */
#include "gameplay/registration.h"

#include "engine/scene/registry.h"
#include "gameplay/chests/loot_chest_progress_saver.h"
#include "gameplay/chests/loot_chest_save_trigger.h"
#include "gameplay/doors/door_lock_progress_saver.h"
#include "gameplay/doors/door_lock_view.h"
#include "gameplay/economy/item_display_slot.h"
#include "gameplay/economy/loot_sell_trigger.h"
#include "gameplay/economy/sell_all_loot_interactable.h"
#include "gameplay/interaction/interaction_raycaster.h"
#include "gameplay/interaction/interaction_system.h"
#include "gameplay/interaction/interaction_ui_controller.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/inventory/heavy_item_movement_modifier.h"
#include "gameplay/inventory/inventory_view.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/persistence/carried_items.h"
#include "gameplay/persistence/picked_item_persistence_cleaner.h"
#include "gameplay/persistence/save_trigger.h"
#include "gameplay/persistence/special_item_inventory_progress_saver.h"
#include "gameplay/persistence/unique_id.h"
#include "gameplay/persistence/world_items.h"
#include "gameplay/tasks/player_health_task_reporter.h"
#include "gameplay/tools/player_special_item_user.h"
#include "gameplay/tools/special_item_hand.h"
#include "gameplay/tools/special_item_inventory_view.h"
#include "gameplay/tools/special_projectile_launcher.h"
#include "gameplay/tools/special_projectiles.h"

namespace nightlark {

void RegisterGameplay(Registry& registry) {
    registry.AddComponents<InteractionRaycaster, InteractionSystem, InteractionUIController,
                           ProgressActionRunner>();
    registry.AddComponents<Door, DoorLockProgressSaver, DoorLockView>();
    registry.AddComponents<LootChest, LootChestProgressSaver, LootChestSaveTrigger>();
    // PlayerInteraction has no include of its own above; picked_item_persistence_cleaner.h brings
    // it in, so dropping that include could break this line.
    registry.AddComponents<HubDroppedItemsRoot, PickableItem, PlayerInteraction>();
    // PlayerInventory likewise comes in through carried_items.h.
    registry.AddComponents<HeavyItemMovementModifier, InventorySlotView, InventoryView,
                           PlayerInventory>();
    // SpecialItemInventory comes in through the header of its progress saver.
    registry.AddComponents<CameraJammerProjectile, PlayerSpecialItemUser, SleepDartProjectile,
                           SpecialItemHand, SpecialItemInventory, SpecialItemInventoryView,
                           SpecialItemSlotView, SpecialProjectileLauncher>();
    // PickedItemPersistenceCleaner requires PlayerInteraction when it is enabled, so it depends on
    // the items group too.
    registry.AddComponents<PickedItemPersistenceCleaner, PlayerInventoryProgressSaver,
                           PlayerInventoryRestorer, SaveTrigger, SpecialItemInventoryProgressSaver,
                           UniqueId, VanStoredItemsRestorer, WorldItemsRestorer, WorldItemsSaver>();
    // WorldItemsSaver and VanStoredItemsRestorer look for VanLootZone, and both carry on without
    // one.
    registry.AddComponents<ItemDisplaySlot, LootSellTrigger, PlayerHealthTaskReporter,
                           SellAllLootInteractable, VanLootZone>();
}

}  // namespace nightlark
