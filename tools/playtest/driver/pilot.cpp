#include "driver/pilot.h"

#include <algorithm>

#include "core/flow/game_bootstrapper.h"
#include "core/flow/load_level_state.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "driver/search.h"
#include "engine/base/parsing.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gameplay/doors/door.h"
#include "player/body/first_person_controller.h"
#include "player/sticks/joystick.h"
#include "ui/hud/hud_service.h"
#include "ui/kit/mobile_button.h"

namespace nightlark::playtest {
namespace {

constexpr double Patience = 10;        // seconds, which outlasts a bear trap
constexpr double LongestWalk = 180;    // seconds
constexpr float ArrivalRadius = 0.2f;  // metres
constexpr float StandingRoom = 0.6f;   // metres that the mesh may keep from a target
constexpr float AimTolerance = 0.4f;   // degrees

template <class Control>
Vec2 AwaitHudControl(Session& session, std::string_view name, Control* (HUDService::*get)() const) {
    return AwaitControl(session, name, [get] {
        const auto* hud = FindInScene<HUDService>();
        const Control* control = hud ? (hud->*get)() : nullptr;
        return control ? std::vector{&control->Owner()} : std::vector<Object*>();
    });
}

const Object& Eye() {
    if (!Camera::Main()) {
        throw Failure("expected the hero's camera, but the scene has none");
    }
    return Camera::Main()->Owner();
}

/// Degrees to the right of +Z, and above the horizon.
Vec2 Bearing(Vec3 direction) {
    return glm::degrees(Vec2(std::atan2(direction.x, direction.z),
                             std::atan2(direction.y, glm::length(Flattened(direction)))));
}

Vec2 TurnBetween(Vec2 from, Vec2 to) {
    return {DeltaAngle(from.x, to.x), to.y - from.y};
}

/// The first corner that is still ahead.
std::optional<Vec3> NextCorner(Vec3 feet, Vec3 goal) {
    const NavigationPath path = Navigation::FindPath(feet, goal, Walker::Anyone);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        if (FlatDistance(path.corners[i], feet) > ArrivalRadius) {
            return path.corners[i];
        }
    }
    return std::nullopt;
}

}  // namespace

/// A thumb on the look stick.
class Pilot::Gaze {
public:
    explicit Gaze(Session& session)
        : _finger(session, AwaitHudControl(session, "look stick", &HUDService::LookJoystick)),
          _screenWidth(session.Device().screenSize.x) {}

    /// One frame's share of a turn. True when the view is there and at rest.
    bool TurnTowards(Vec3 direction) {
        // Roughly the game's values; what they miss is made up in the next frames.
        constexpr float DegreesPerScreen = 300;
        // Of the turn still to go, a frame at 60 Hz; a longer one makes up the frames it stands
        // for.
        const float eagerness = 1 - std::pow(0.75f, Time::Delta() * 60);
        // The view eases towards the stick by this share a frame, and so turns on after a swipe by
        // the last frame's turn times the frames that this stands for: five at 60 Hz, none from
        // 10 Hz on.
        const float easing = EasingFactor();
        const float framesOfCoasting = easing > 0 ? (1 - easing) / easing : 0;

        const Vec2 now = Bearing(Eye().Forward());
        const Vec2 coasting = TurnBetween(std::exchange(_last, now), now) * framesOfCoasting;
        const Vec2 error = TurnBetween(now, Bearing(direction));
        const Vec2 swipe = (error - coasting) * eagerness / DegreesPerScreen;
        _finger.MoveTo(_finger.Position() + glm::clamp(swipe, -0.05f, 0.05f) * _screenWidth);
        return glm::length(error) < AimTolerance && glm::length(coasting) < AimTolerance;
    }

private:
    Finger _finger;
    float _screenWidth;
    Vec2 _last = Bearing(Eye().Forward());
};

Object& Pilot::Player() {
    if (!_session.RunUntil([] { return FindPlayer() != nullptr; }, Patience)) {
        throw Failure("expected the hero, but scene \"{}\" has none", ActiveSceneName());
    }
    return *FindPlayer();
}

Target Pilot::Locate(const std::string& name) {
    if (const std::optional<Vec3> point = ParseVector<Vec3>(name)) {
        return {.name = name, .point = *point};
    }
    const Vec3 feet = Player().Position();
    const std::vector<Object*> found = ObjectsNamed(name);
    if (found.empty()) {
        throw Failure(R"(expected an object "{}", but scene "{}" has none that is active)", name,
                      ActiveSceneName());
    }
    Object* nearest = std::ranges::min(
        found, {}, [&](const Object* one) { return glm::distance(one->Position(), feet); });
    return {name, nearest, nearest->Position()};
}

void Pilot::EnterLevel(const std::string& levelKey) {
    const Ref<Object> before = &Player();
    const auto* level =
        ServiceLocator::Container().Registered<IStaticDataService>().ForLevel(levelKey);
    if (!level) {
        throw Failure("there is no level \"{}\"", levelKey);
    }
    if (ActiveSceneName() != levelKey) {
        GameStateMachine& game = FindInScene<GameBootstrapper>()->StateMachine();
        game.Enter<LoadLevelState>(LoadLevelPayload{*level});
        if (!_session.RunUntil([&] { return !before && FindPlayer(); }, Patience)) {
            throw Failure("expected level \"{}\" to load", levelKey);
        }
    }
    AwaitHudControl(_session, "move stick", &HUDService::MovementJoystick);
}

void Pilot::WalkTo(const Target& target, float within) {
    const NavigationPath direct =
        Navigation::FindPath(Player().Position(), target.Foot(), Walker::Anyone);
    const bool canStandThere =
        direct.isComplete && FlatDistance(direct.corners.back(), target.Foot()) < StandingRoom;
    const std::optional<Vec3> viewpoint =
        canStandThere ? std::nullopt : FindViewpoint(Player(), target);
    if (!direct.isComplete && !viewpoint) {
        throw Failure("expected a way to \"{}\", but the navigation mesh has none", target.name);
    }
    const auto guide = [&]() -> std::optional<Vec3> {
        const Vec3 feet = Player().Position();
        if (glm::distance(feet, target.Foot()) <= within) {
            return std::nullopt;
        }
        return NextCorner(feet, viewpoint.value_or(target.Foot()));
    };
    Follow(guide, target.name);
}

void Pilot::Approach(const Target& target) {
    const std::optional<Vec3> viewpoint = FindViewpoint(Player(), target);
    if (!viewpoint) {
        throw Failure("expected a place to see \"{}\" from, but none can be reached", target.name);
    }
    Follow([&] { return NextCorner(Player().Position(), *viewpoint); }, target.name);
    AimAt(target);
}

void Pilot::Follow(const Guide& guide, const std::string& goalName) {
    const double deadline = _session.Clock() + LongestWalk;
    const auto timedGuide = [&] {
        if (_session.Clock() > deadline) {
            throw Failure("expected to reach \"{}\", but is still on the way", goalName);
        }
        return guide();
    };
    while (Door* door = Steer(timedGuide, goalName)) {
        Open(*door);
    }
    // The view coasts on after the thumb has let go.
    _session.Run(0.3);
}

/// Walks until it arrives, or until a closed door is in the way, which it answers.
Door* Pilot::Steer(const Guide& guide, const std::string& goalName) {
    if (!guide()) {
        return nullptr;
    }
    Gaze gaze(_session);
    Finger thumb(_session, AwaitHudControl(_session, "move stick", &HUDService::MovementJoystick));
    const Ref<Object> player = &Player();
    Vec3 milestone = player->Position();
    double milestoneTime = _session.Clock();
    std::optional<Vec3> detour;
    Vec3 lastFeet = milestone;
    float push = 1;  // of a full push of the stick

    while (const std::optional<Vec3> corner = player ? guide() : std::nullopt) {
        const Vec3 feet = player->Position();
        const float stride = FlatDistance(feet, std::exchange(lastFeet, feet));
        if (Door* door = ClosedDoorAhead(feet, *corner)) {
            return door;
        }
        if (glm::distance(feet, milestone) > 1) {
            milestone = feet;
            milestoneTime = _session.Clock();
        } else if (_session.Clock() > milestoneTime + Patience) {
            throw Failure("expected to reach \"{}\", but is stuck", goalName);
        }
        if (!detour || FlatDistance(*detour, feet) < ArrivalRadius ||
            FlatDistance(*detour, feet) > 2) {
            detour = DetourAroundLeaf(feet, *corner);
        }

        const Vec3 next = detour.value_or(*corner);
        // A long frame at a full push strides past the point, and the next one back past it again:
        // push as much less as the last stride was too long, and more again once it falls short.
        // The stride ends well inside the point's arrival radius, where a short frame turns too.
        if (stride > 0) {
            const float wanted = FlatDistance(next, feet) - ArrivalRadius / 2;
            push = std::clamp(push * wanted / stride, 0.0f, 1.0f);
        } else {
            push = 1;
        }
        const Vec3 heading = Normalized(Flattened(next - feet));
        const Vec2 along(glm::dot(heading, player->Right()), glm::dot(heading, player->Forward()));
        // Before the frame, which would otherwise walk on the push of the frame before: one long
        // frame of that carries the hero well off his way.
        thumb.MoveTo(thumb.Start() + along * push * _session.Device().screenSize.y * 0.25f);
        gaze.TurnTowards(heading);
        _session.RunFrame();
    }
    if (!player) {
        throw Failure("expected to reach \"{}\", but the level ended on the way", goalName);
    }
    return nullptr;
}

void Pilot::Open(Door& door) {
    const Ref<Door> held = &door;
    const Target leaf{door.Owner().Path(), &door.Owner()};
    AimAt(leaf);
    if (held && !held->IsOpen()) {
        TapAction();
    }
    if (!held || !held->IsOpen()) {
        throw Failure("expected \"{}\" to open, but it is locked, or a tool is in hand", leaf.name);
    }
    _session.Run(0.4);
}

void Pilot::AimAt(const Target& target) {
    {
        Gaze gaze(_session);
        _session.RunFrame();
        const auto isAimed = [&] { return gaze.TurnTowards(target.Middle() - Eye().Position()); };
        if (!_session.RunUntil(isAimed, Patience)) {
            const Vec2 off =
                TurnBetween(Bearing(Eye().Forward()), Bearing(target.Middle() - Eye().Position()));
            throw Failure(
                "expected to aim at \"{}\", but it stays {:.0f} degrees right and {:.0f} up",
                target.name, off.x, off.y);
        }
    }
    _session.RunFrame();
}

void Pilot::TapAction() {
    Tap(_session, AwaitHudControl(_session, "action button", &HUDService::ActionButton));
}

}  // namespace nightlark::playtest
