/*
 * Floods outwards from the hero's start, moving his real capsule for every step and keeping the
 * spots where he comes to stand. The constructor opens the doors, walks as far as it can, then
 * jumps from every place found, and finally restores doors and hero. The list of places is both
 * the result and the queue: Arrive appends to it while Walk and Jump go through it. Finding a way
 * out of the world stops both.
 */
#include "check/territory.h"

#include "engine/scene/world.h"
#include "gameplay/doors/door.h"

namespace nightlark::playtest {
namespace {

// In metres.
constexpr float CellSize = 0.4f;
constexpr float WorldRadius = 60;  // where the navigation mesh ends
constexpr float WorldBottom = -20;
constexpr float Margin = 1.5f;  // the top of a fence still counts as inside
constexpr float Drop = 0.35f;   // deeper than a step

constexpr float LeapStep = 0.08f;  // seconds
constexpr int MostLeapSteps = 20;

constexpr std::array<std::array<int, 2>, 8> Neighbours{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

void SetDoorsSolid(bool isSolid) {
    for (const Door* door : FindAllInScene<Door>()) {
        for (Collider* leaf : door->Owner().FindAll<Collider>()) {
            leaf->SetEnabled(isSolid);
        }
    }
}

}  // namespace

Territory::Territory(Object& hero)
    : _hero(hero),
      _mover(hero.Require<CapsuleMover>()),
      _body(hero.Require<FirstPersonController>()) {
    const Vec3 start = hero.Position();
    SetDoorsSolid(false);
    Arrive(Fall(), start);
    Walk();
    Jump();
    // Before he is put back, so that his mover meets the world with its doors solid.
    SetDoorsSolid(true);
    StandAt(start);
}

bool Territory::IsOutside(Vec3 point) const {
    // The point is moved to the lowest walked height, so only its distance to the side counts. The
    // bounds are complete only after Walk.
    return _walked.DistanceTo({point.x, _walked.min.y, point.z}) > Margin;
}

float Territory::JumpHeight() const {
    // Speed squared over twice the gravity: 5 and 10 give 1.25 m.
    return _body.JumpSpeed() * _body.JumpSpeed() / (2 * _body.Gravity());
}

Territory::Cell Territory::CellOf(Vec3 feet) {
    // Rounds to the nearest cell: 0.5 m falls in cell 1, around 0.4 m. Height counts too, which
    // keeps floors above one another apart.
    const glm::ivec3 cell(glm::round(feet / CellSize));
    return {cell.x, cell.y, cell.z};
}

void Territory::Walk() {
    // By index, because Spread appends to the list during the loop.
    for (std::size_t i = 0; i < _places.size() && !_wayOut; ++i) {
        Spread(i, false);
    }
    // Copied before Jump adds places that cannot be walked to.
    _onFoot = _places;
    for (const Vec3& place : _onFoot) {
        _walked.Include(place);
    }
}

void Territory::Jump() {
    // Starts over at the first place, as those that were walked to have not been jumped from yet.
    for (std::size_t i = 0; i < _places.size() && !_wayOut; ++i) {
        if (IsOutside(_places[i])) {
            _wayOut = _lastObstacles[i];
        } else {
            Spread(i, true);
        }
    }
}

void Territory::Spread(std::size_t from, bool mayJump) {
    const Vec3 feet = _places[from];
    const Cell here = CellOf(feet);
    Vec3 lastObstacle = _lastObstacles[from];
    std::vector<Vec3> arrivals;
    for (const auto& [east, north] : Neighbours) {
        const Cell next{here[0] + east, here[1], here[2] + north};
        if (_visited.contains(next)) {
            continue;
        }
        // Aims at the middle of the next cell, not a fixed distance on, so small shifts do not add
        // up.
        const Vec3 way = Flattened(Vec3(next[0], 0, next[2]) * CellSize - feet);
        // The end is a copy, since a later push_back may move the elements of the vector.
        const Vec3 end = arrivals.emplace_back(Step(feet, way));
        const bool isLedge = end.y < feet.y - Drop;
        // Ending more than 0.1 m off the aim counts as blocked.
        const bool isBlocked = FlatDistance(feet + way, end) > CellSize / 4;
        if (isLedge || isBlocked) {
            lastObstacle = feet;
            if (mayJump) {
                arrivals.push_back(isLedge ? Leap(feet, way) : Climb(feet, way));
            }
        }
    }
    // Only after all directions are tried, so that an obstacle met in the last one also counts for
    // arrivals from the first.
    for (const Vec3& end : arrivals) {
        Arrive(end, lastObstacle);
    }
}

void Territory::Arrive(Vec3 feet, Vec3 lastObstacle) {
    if (feet.y < WorldBottom || glm::length(Flattened(feet)) > WorldRadius) {
        _wayOut = lastObstacle;
    } else if (_visited.insert(CellOf(feet)).second) {
        // Both lists grow together, since they share their indices.
        _places.push_back(feet);
        _lastObstacles.push_back(lastObstacle);
    }
}

Vec3 Territory::Step(Vec3 from, Vec3 way) {
    StandAt(from);
    _mover.Move(way);
    return Fall();
}

Vec3 Territory::Climb(Vec3 from, Vec3 way) {
    StandAt(from);
    _mover.Move(WorldUp * JumpHeight());
    _mover.Move(way);
    return Fall();
}

Vec3 Territory::Leap(Vec3 from, Vec3 way) {
    StandAt(from);
    Vec3 velocity = Normalized(way) * _body.walkingSpeed + WorldUp * _body.JumpSpeed();
    const Vec3 pull = -WorldUp * (_body.Gravity() * LeapStep);
    // He stands on the ground at first, so without the exception for the first step the leap would
    // end before it began.
    for (int i = 0; i < MostLeapSteps && (i == 0 || !_mover.IsGrounded()); ++i) {
        _mover.Move((velocity + pull / 2.0f) * LeapStep);
        velocity += pull;
    }
    return Fall();
}

Vec3 Territory::Fall() {
    // A fall past the bottom ends here, and Arrive then takes it for a way out.
    while (!_mover.IsGrounded() && _hero.Position().y >= WorldBottom) {
        const float height = _hero.Position().y;
        _mover.Move(-WorldUp);
        // Wedged between things too steep to stand on.
        if (_hero.Position().y > height - 0.001f) {
            break;
        }
    }
    return _hero.Position();
}

void Territory::StandAt(Vec3 feet) {
    _hero.SetPosition(feet);
    // The mover remembers the ground of its last move.
    _mover.Move({});
}

}  // namespace nightlark::playtest
