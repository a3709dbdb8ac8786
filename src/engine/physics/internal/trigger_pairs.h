// Remembers which colliders are inside which triggers, and calls the trigger hooks.
#pragma once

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

    void Step(PhysicsWorld& world);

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
        bool isCancelled = false;
    };

    void Test(ColliderProxy& proxy, PhysicsWorld& world);
    void Enter(const Pair& pair);
    bool IsDue(const Pair& pair) const;
    void Deliver();

    std::vector<ColliderProxy*> _moved;
    std::vector<Pair> _pairs;
    std::vector<Call> _calls;  // of the step under way
};

}  // namespace nightlark
