/*
 * Maps a tutorial step to script lines, held in a table that is built on the first call and kept
 * until the program ends, so the returned reference stays valid.
 */
#include "script/tutorial_moves.h"

#include <map>

namespace nightlark::playtest {

const std::string& TutorialMove(TutorialStep step) {
    using enum TutorialStep;
    // Line breaks part the commands; the spaces around them are skipped when a line is read.
    constexpr const char* GoToDoor = "walk -5.1,-3.2,6 \n aim Leaf \n drag MoveStick 0 0.3 1.2";
    static const std::map<TutorialStep, std::string> Moves{
        {Movement, "drag MoveStick 0 0.1 \n drag LookStick -0.05 0"},
        {GoToChest, GoToDoor},
        {TryOpenDoor, "use Leaf"},
        // Square to the desk, clear of the pillar whose corner would stop him short of the spot.
        {Computer, "walk -1.8,0,6.9 \n walk -1.8,0,7.75 0.6"},
        {BuyLockpick, "tap lockpick/Buy"},
        {CloseComputer, "tap HubShopTasksWindow/Close"},
        {ReturnToDoor, GoToDoor},
        {OpenToolsDropdown, "tap Tools"},
        {SelectLockpick, "tap Tool1"},
        {UnlockDoor, "use Leaf"},
        {OpenChest, "use Chest"},
        {PickItem, "wait 3 \n use PickableItem"},
        {Pocket, "tap Pocket1"},
        {GoToSellPlace, "walk 2.1,0,2"},
        {SellItem, "tap Pocket1 \n walk 4,0,1.7 \n tap Drop"},
        {GoToMap, "walk 2.3,0,5 \n aim 2.3,1.6,8.9 \n drag MoveStick 0 0.3 1"},
        {SelectLevelCard, "tap CottageCard"},
        {StartLevel, "tap Start"},
    };
    // Throws std::out_of_range for a step with no entry, so a new TutorialStep needs one above.
    return Moves.at(step);
}

}  // namespace nightlark::playtest
