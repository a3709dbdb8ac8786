/*
 * Plays the game at random for a given number of game minutes while an Auditor checks each frame.
 * Each act disturbs the device, flails at the screen, answers a window or runs an errand written
 * as script lines. An errand that cannot be done throws a Failure, which ends that act alone,
 * while a Violation ends the whole run. Choices are drawn from one seeded generator, so adding or
 * reordering a draw changes what a seed plays from there on.
 */
#include "monkey/monkey.h"

#include <list>

#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "driver/finger.h"
#include "driver/pilot.h"
#include "driver/search.h"
#include "engine/canvas/inspection.h"
#include "engine/scene/world.h"
#include "gameplay/inventory/player_inventory.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/van/van_loot_zone.h"
#include "monkey/auditor.h"
#include "script/conditions.h"
#include "script/script.h"
#include "script/tutorial_moves.h"
#include "sdk/mediation/local_mediation.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark::playtest {
namespace {

/// Flails half of the time. The other half it runs errands, or it would never leave the garage.
class Monkey {
public:
    Monkey(Session& session, Auditor& auditor, std::uint64_t seed)
        : _session(session), _auditor(auditor), _random(seed) {}

    // Runs one frame before choosing, so an errand that fails at once does not leave the game
    // standing still. Of 100 acts about 4 disturb, 43 flail (0.45 of the other 96) and 53 go to
    // windows or errands. Without a player, it flails in place of those.
    void Act() {
        try {
            _session.RunFrame();
            if (Chance(0.04f)) {
                Disturb();
            } else if (Chance(0.45f) || !FindPlayer()) {
                Flail();
            } else if (!AnswerWindow()) {
                RunErrand();
            }
        } catch (const Failure&) {
            // Errands fail all the time: a lock, a wall, an ad or a guard is in the way.
        }
    }

private:
    bool Chance(float probability) { return _random.Value() < probability; }
    // From 1 up to and including the given number: Number(3) gives 1, 2 or 3.
    int Number(int most) { return 1 + _random.Index(most); }
    void Play(const std::string& lines) { RunScript(_session, lines); }

    template <class T>
    T OneOf(const std::vector<T>& choices) {
        // An empty list ends the errand as a Failure, so callers may pass the result of a search
        // without checking it.
        if (choices.empty()) {
            throw Failure("there is nothing to choose from");
        }
        return choices[_random.Index(static_cast<int>(choices.size()))];
    }

    Vec2 AnyPoint() {
        return _session.Device().screenSize * Vec2{_random.Value(), _random.Value()};
    }

    void Disturb() {
        switch (_random.Index(5)) {
            case 0:
                _session.Restart();
                // The auditor must hear of the restart, or tools that come back with the last save
                // would count as a violation.
                _auditor.NoteRestart();
                break;
            case 1:
                _session.Device().Post(PauseChange{true});
                _session.Run(_random.Range(0, 3));
                _session.Device().Post(PauseChange{false});
                break;
            case 2:
                // This setting and the two below stay in force until a later disturbance draws
                // them again.
                _session.Device().isReachable = Chance(0.7f);
                break;
            case 3:
                _session.SetAdFill(Chance(0.7f));
                break;
            default:
                sdk::LocalMediation::Current().failsToDisplay = Chance(0.4f);
        }
    }

    /// Fingers come down on controls and anywhere else, wander and lift, up to four at once.
    void Flail() {
        // The key is held down through the whole flail, together with the fingers.
        const Key key = OneOf<Key>({Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Other});
        _session.Device().Post(KeyChange{key, true});
        // A list keeps each finger in its place in memory while others are added and removed.
        std::list<Finger> fingers;
        for (int frames = Number(90); frames > 0; --frames) {
            if (fingers.size() < 4 && Chance(0.12f)) {
                const std::vector<Object*> controls = VisibleControls();
                const bool aims = !controls.empty() && Chance(0.7f);
                fingers.emplace_back(_session,
                                     aims ? ScreenRectOf(*OneOf(controls)).Center() : AnyPoint());
            }
            for (Finger& finger : fingers) {
                if (Chance(0.2f)) {
                    // Goes 8% of the way to a random point: from x = 100 towards x = 600, the
                    // finger moves to 140.
                    finger.MoveTo(Lerp(finger.Position(), AnyPoint(), 0.08f));
                }
            }
            // Each finger has an 8% chance of lifting in a frame, so it stays down for about 12
            // frames on average unless the flail ends first.
            fingers.remove_if([&](const Finger&) { return Chance(0.08f); });
            _session.RunFrame();
        }
        _session.Device().Post(KeyChange{key, false});
    }

    /// Taps one of the controls that make a window do something or go away, if there is any.
    bool AnswerWindow() {
        // The points of all the names are gathered before one is drawn, so the order of the names
        // gives none of them priority.
        std::vector<Vec2> points;
        for (const char* name : {"CloseAd", "Watch", "CloseOffer", "Revive", "Decline", "Leave",
                                 "Start", "LevelButton", "Buy", "Claim", "TasksTab", "Close"}) {
            for (const Object* control : ControlsNamed(name)) {
                if (const std::optional<Vec2> point = ReachablePoint(*control)) {
                    points.push_back(*point);
                }
            }
        }
        if (!points.empty()) {
            Tap(_session, OneOf(points));
        }
        // Also true when time stands still and nothing can be tapped, because an errand should not
        // be started on a stopped clock.
        return !points.empty() || Time::Delta() == 0;
    }

    void RunErrand() {
        const auto& tutorial = ServiceLocator::Container().Registered<ITutorialService>();
        if (!tutorial.IsCompleted()) {
            // After a restart or a slip, an earlier move may have to be made again.
            const int step =
                static_cast<int>(tutorial.CurrentStep()) - (Chance(0.3f) ? Number(3) : 0);
            // At step 5, going back 2 replays move 3; at step 1, going back 3 gives -2, which is
            // raised to the first move.
            Play(TutorialMove(static_cast<TutorialStep>(std::max(step, 0))));
        } else if (ActiveSceneName() == HubSceneKey) {
            RunHubErrand();
        } else {
            RunMissionErrand();
        }
    }

    void RunHubErrand() {
        // Two of the eight numbers reach the default, so a quarter of the hub errands head for the
        // start of a level.
        switch (_random.Index(8)) {
            case 0:
                return Use("PickableItem");
            case 1:
                return Use("ItemDisplaySlot");
            case 2:
                return Play("walk LootSellTrigger\ntap Drop");
            case 3:
                return Play("walk 0,0,3\nwalk HubShopTasksOverlayTrigger 1.1");
            case 4:
                return Use("SellAllLootInteractable");
            case 5:
                return LoadVan();
            default:
                return Play("walk 0,0,3\nwalk StartLevelTrigger 1.1");
        }
    }

    void RunMissionErrand() {
        // Full hands are dealt with first: the item goes into one of five pockets or to the van,
        // and no other errand is tried.
        if (FindPlayer()->Require<PlayerInventory>().HasAnyItemInHands()) {
            return Chance(0.4f) ? Play(fmt::format("tap Pocket{}", Number(5))) : LoadVan();
        }
        // Half of the ten numbers reach the default, so picking things up is the most common
        // errand.
        switch (_random.Index(10)) {
            case 0:
                return Play("walk FinalTrigger");
            case 1:
                // The type is spelled out because it cannot be deduced from a braced list.
                return UseToolOn(OneOf<const char*>({"DoorLockView", "LootChest"}));
            case 2:
                return UseToolOn(
                    OneOf<const char*>({"EnemyAI", "SecurityCameraTrap", "LaserAlarmTrap"}));
            case 3:
                return Use(OneOf<const char*>({"LootChest", "DoorLockView", "BearTrap"}));
            case 4:
                return Play(fmt::format("tap Pocket{}", Number(5)));
            default:
                return Use("PickableItem");
        }
    }

    // Picks one of the objects of that name at random, so repeated errands do not all go to the
    // same one.
    void Approach(const char* name) { Pilot(_session).Approach({name, OneOf(ObjectsNamed(name))}); }

    void Use(const char* name) {
        Approach(name);
        Play("act");
    }

    void UseToolOn(const char* name) {
        Approach(name);
        // If the chosen tool has no control yet, "tap Tools" is put first. For Tool2 the script is
        // then: tap Tools, tap Tool2, act, wait 3.2.
        const std::string tool = fmt::format("Tool{}", Number(2));
        Play(fmt::format("{}tap {}\nact\nwait 3.2",
                         ControlsNamed(tool).empty() ? "tap Tools\n" : "", tool));
    }

    void LoadVan() {
        // The point is given in the loot zone's own space, so it follows the van wherever it is
        // parked and however it is turned.
        const Vec3 behind =
            OneOf(FindAllInScene<VanLootZone>())->Owner().ToWorld({0, -0.6f, -2.4f});
        Pilot(_session).WalkTo({.name = "the van", .point = behind});
        Play("aim VanLootZone\ntap Throw");
    }

    Session& _session;
    Auditor& _auditor;
    Random _random;
};

void PrintTally(const Auditor& auditor) {
    for (const auto& [event, count] : auditor.Tally()) {
        for (const char* milestone :
             {"session_start", "tutorial_completed", "mission_", "lockpick_success", "chest_",
              "trap_", "loot_sold", "shop_item_bought", "revive_success", "interstitial_success",
              "rewarded_success"}) {
            // No milestone is the beginning of another, so an event is printed at most once. Keep
            // it so when adding one.
            if (event.starts_with(milestone)) {
                fmt::print("{:6} {}\n", count, event);
            }
        }
    }
}

}  // namespace

bool RunMonkey(const Options& options, double minutes) {
    // Each of these holds references to the ones above it, so the order must stay. The auditor is
    // listening before the first act begins.
    Session session(options);
    Auditor auditor(session);
    Monkey monkey(session, auditor, options.seed);
    std::string violation;
    try {
        // The time is checked between acts, so the last one may run past the limit. With 0 minutes
        // nothing is played and the run passes.
        while (session.Clock() < minutes * 60) {
            monkey.Act();
        }
    } catch (const Violation& error) {
        violation = error.what();
    }
    // The seed is printed whether or not the run passed, so that it can be given again with
    // --seed.
    fmt::print("seed {}: {:.1f} game minutes; {}\n", options.seed, session.Clock() / 60,
               DescribePose());
    PrintTally(auditor);
    if (!violation.empty()) {
        fmt::print(stderr, "{}\n", violation);
    }
    return violation.empty();
}

}  // namespace nightlark::playtest
