// Remembers which colliders are inside which triggers, and calls the trigger hooks.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/collider_proxy.h"

namespace nightlark {

class PhysicsWorld;

/// Only colliders that have moved or appeared are tested again.
class TriggerPairs {
public:
    void NoteMoved(ColliderProxy& proxy);
    /// Drops its pairs without an exit.
    void Forget(const ColliderProxy& proxy);

    /// Enters the triggers that a walker met on its way since its last test, and calls their
    /// hooks at once: until they have had their say, no one may see where it went.
    void FinishWalk(ColliderProxy& walker, PhysicsWorld& world);
    void Step(PhysicsWorld& world);
    /// Of a walker whose entry hook runs for a trigger that it met on its way.
    std::optional<Vec3> EntryPosition(const ColliderProxy& walker) const;

private:
    struct Pair {
        const ColliderProxy* older = nullptr;
        const ColliderProxy* newer = nullptr;

        Pair(const ColliderProxy& a, const ColliderProxy& b);
        bool Holds(const ColliderProxy& proxy) const { return older == &proxy || newer == &proxy; }
        bool operator==(const Pair&) const = default;
    };

    struct Call {
        TriggerPhase phase;
        Pair pair;
        std::optional<Vec3> walkerAt;  // of an entry on a walk: where the walker met the trigger
        bool isCancelled = false;
    };

    /// Where a walker is while the hooks of an entry on its way run.
    struct Entering {
        const ColliderProxy* walker = nullptr;
        Vec3 place;
    };

    void Test(ColliderProxy& proxy, PhysicsWorld& world);
    void Enter(const Pair& pair, std::optional<Vec3> walkerAt = {});
    bool IsDue(const Pair& pair) const;
    void Deliver();
    /// Its entries from this call on are dropped: a hook has put it somewhere.
    void CutWalk(const ColliderProxy& walker, std::size_t firstCall);

    std::vector<ColliderProxy*> _moved;
    std::vector<Pair> _pairs;
    std::vector<Call> _calls;  // of the step under way
    std::optional<Entering> _entering;
    bool _isDelivering = false;
};

}  // namespace nightlark
