/*
 * Plays touches on the session's device. A Finger goes down when it is made, and Tap and Drag hold
 * it in an inner block so that it is lifted before their last frames run. AwaitControl finds the
 * point to touch.
 */
#include "driver/finger.h"

#include "driver/search.h"

namespace nightlark::playtest {
namespace {

constexpr double ControlPatience = 10;  // seconds
constexpr double TapTime = 0.05;        // seconds down, and as long up

struct FingerIds {
    int next = 0;
};

}  // namespace

Finger::Finger(Session& session, Vec2 position)
    : _session(session),
      _id(PerApplication<FingerIds>().next++),
      _start(position),
      _position(position) {
    Post(PointerPhase::Down);
}

void Finger::MoveTo(Vec2 position) {
    // A finger that stays in place posts nothing.
    if (std::exchange(_position, position) != position) {
        Post(PointerPhase::Move);
    }
}

void Finger::Post(PointerPhase phase) {
    _session.Device().Post(PointerChange{_id, phase, _position});
}

Vec2 AwaitControl(Session& session, std::string_view name, const ControlSearch& search) {
    std::optional<Vec2> point;
    const auto isSteady = [&] {
        // Keeps the last point and clears the current one, so a control that vanishes has to be
        // seen twice again. Two sightings less than 2 apart mean that it has stopped moving.
        const std::optional<Vec2> before = std::exchange(point, {});
        for (const Object* control : search()) {
            // The first control that can be reached wins.
            point = point ? point : ReachablePoint(*control);
        }
        return point && before && glm::distance(*point, *before) < 2;
    };
    if (!session.RunUntil(isSteady, ControlPatience)) {
        throw Failure("expected a control \"{}\" within reach, but the controls are:{}", name,
                      Listed(DescribeControls()));
    }
    return *point;
}

void Tap(Session& session, Vec2 position) {
    // At least a frame down and one up, however long the frames are.
    const double half = std::max(TapTime, static_cast<double>(session.Device().frameTime));
    {
        const Finger finger(session, position);
        session.Run(half);
    }
    session.Run(half);
}

void Drag(Session& session, Vec2 from, Vec2 to, double seconds) {
    {
        Finger finger(session, from);
        session.RunFrame();
        // Half a second at 0.02 a frame makes 25 moves. At least one is needed to arrive, however
        // short the time.
        const long frames = std::max(std::lround(seconds / session.Device().frameTime), 1L);
        for (long frame = 1; frame <= frames; ++frame) {
            finger.MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            session.RunFrame();
        }
    }
    session.RunFrame();
}

}  // namespace nightlark::playtest
