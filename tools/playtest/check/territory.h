// Everywhere the hero can get to, found by moving his own capsule from cell to cell of a grid.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "engine/modelling/bounds.h"
#include "engine/physics/capsule_mover.h"
#include "player/body/first_person_controller.h"

namespace nightlark::playtest {

/// Doors count as open, locked or not.
class Territory {
public:
    /// Explores from where the hero stands, and puts him back there.
    explicit Territory(Object& hero);

    /// Where his feet can be without a jump.
    const std::vector<Vec3>& OnFoot() const { return _onFoot; }
    /// The same, and all that he can jump and climb onto.
    const std::vector<Vec3>& Places() const { return _places; }
    /// Well to one side of everything that he can walk to.
    bool IsOutside(Vec3 point) const;
    float LowestFloor() const { return _walked.min.y; }
    float JumpHeight() const;
    /// Where he leaves the world, if he can. The lists are then incomplete.
    const std::optional<Vec3>& WayOut() const { return _wayOut; }

private:
    using Cell = std::array<int, 3>;

    static Cell CellOf(Vec3 feet);

    void Walk();
    void Jump();
    void Spread(std::size_t from, bool mayJump);
    void Arrive(Vec3 feet, Vec3 lastObstacle);

    // Each of these moves the hero, and answers where he comes to stand.
    Vec3 Step(Vec3 from, Vec3 way);
    Vec3 Climb(Vec3 from, Vec3 way);
    Vec3 Leap(Vec3 from, Vec3 way);
    Vec3 Fall();
    void StandAt(Vec3 feet);

    Object& _hero;
    CapsuleMover& _mover;
    const FirstPersonController& _body;
    std::set<Cell> _visited;
    std::vector<Vec3> _places;
    /// For each place, the last one on the way there at which something stood in his way. That
    /// points to a gap in a fence better than the far place where the world ends.
    std::vector<Vec3> _lastObstacles;
    std::vector<Vec3> _onFoot;
    Bounds _walked;
    std::optional<Vec3> _wayOut;
};

}  // namespace nightlark::playtest
