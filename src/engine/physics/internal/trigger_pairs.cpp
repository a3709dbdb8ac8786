#include "engine/physics/internal/trigger_pairs.h"

#include <algorithm>

#include "engine/physics/internal/physics_world.h"

namespace nightlark {
namespace {

// How far inside a trigger a walker's entry lies, so that one put there does not seem to leave.
constexpr float EntryDepth = 0.01f;  // metres

// Before its start hook, an object's components would miss the entry.
bool CanPair(const ColliderProxy& proxy, const ColliderProxy& other) {
    return (proxy.collider.IsTrigger() || other.collider.IsTrigger()) && other.collider.IsReady() &&
           &proxy.collider.Owner() != &other.collider.Owner();
}

struct Way {
    Capsule start;
    Vec3 motion;
    std::optional<Vec3> from;  // of a walk: the place of the walker's object at the start
};

/// The ways by which a round collider came to where it is since its last test: a round trigger's
/// straight line, and the strides that a mover walked. Jumps of its object are not ways.
std::vector<Way> WaysOf(const ColliderProxy& proxy, const Capsule& capsule) {
    if (proxy.collider.IsTrigger()) {
        const Vec3 motion = proxy.Center() - proxy.testedAt;
        return {{capsule.Moved(-motion), motion}};
    }
    const Vec3 place = proxy.collider.Owner().Position();
    std::vector<Way> ways;
    for (const auto& [from, to] : proxy.walked) {
        ways.push_back({capsule.Moved(from - place), to - from, from});
    }
    return ways;
}

struct Passage {
    const ColliderProxy* other;
    std::optional<Vec3> walkerAt;  // where the walker's object was when it met the other
};

/// What a round collider has run into since its last test, in the order it met them. Without this
/// a dart would skip a thin wall between two steps, and a slow frame would carry the player over a
/// trap.
std::vector<Passage> PassedThrough(const ColliderProxy& proxy, PhysicsWorld& world) {
    const std::optional<Capsule> capsule = AsCapsule(proxy);
    if (!capsule || !proxy.collider.IsReady()) {
        return {};
    }

    const std::vector<Way> ways = WaysOf(proxy, *capsule);
    std::multimap<float, Passage> byFraction;  // of the ways, one to a way
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const Way& way = ways[i];
        const Bounds bounds = way.start.SweptBounds(way.motion);
        const auto pass = [&](const ColliderProxy& other, float fraction) {
            const float inside = std::min(fraction + EntryDepth / glm::length(way.motion), 1.0f);
            const std::optional<Vec3> at =
                way.from ? std::optional(*way.from + way.motion * inside) : std::nullopt;
            byFraction.emplace(static_cast<float>(i) + fraction, Passage{&other, at});
        };
        for (const ColliderProxy* other : world.Near(bounds, world.Settings().MetBy(proxy.layer))) {
            if (!CanPair(proxy, *other)) {
                continue;
            }
            std::vector<Piece> pieces;
            AppendPieces(*other, bounds, pieces);
            if (Overlaps(way.start, *other)) {
                pass(*other, 0);
            } else if (const std::optional<SweepHit> hit = Sweep(way.start, way.motion, pieces)) {
                pass(*other, hit->fraction);
            }
        }
    }

    std::vector<Passage> passed;
    for (const auto& [fraction, passage] : byFraction) {
        passed.push_back(passage);
    }
    return passed;
}

/// The hooks run on the collider's object, and on its body's if that is another one.
void CallHooks(TriggerPhase phase, Collider& own, Ref<PhysicsBody> body, Collider& other) {
    const auto callOn = [&](const Object& object) {
        // By index, because a hook may add components.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            object.Components()[i]->DeliverTrigger(phase, other);
        }
    };
    callOn(own.Owner());
    if (body && &body->Owner() != &own.Owner()) {
        callOn(body->Owner());
    }
}

}  // namespace

TriggerPairs::Pair::Pair(const ColliderProxy& a, const ColliderProxy& b)
    : older(a.serial < b.serial ? &a : &b), newer(a.serial < b.serial ? &b : &a) {}

void TriggerPairs::NoteMoved(ColliderProxy& proxy) {
    if (!std::exchange(proxy.awaitsTriggerTest, true)) {
        _moved.push_back(&proxy);
    }
}

void TriggerPairs::Forget(const ColliderProxy& proxy) {
    if (_entering && _entering->walker == &proxy) {
        _entering.reset();
    }
    if (proxy.awaitsTriggerTest) {
        std::erase(_moved, &proxy);
    }
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.Holds(proxy); });
    for (Call& call : _calls) {
        call.isCancelled = call.isCancelled || call.pair.Holds(proxy);
    }
}

void TriggerPairs::FinishWalk(ColliderProxy& walker, PhysicsWorld& world) {
    // A walk that a hook takes waits for the next step: the calls under way must stay put.
    if (_isDelivering) {
        return;
    }
    for (const auto& [other, walkerAt] : PassedThrough(walker, world)) {
        Enter({walker, *other}, walkerAt);
    }
    // Before the hooks, which may switch it off and free it.
    walker.walked.clear();
    Deliver();
}

void TriggerPairs::Step(PhysicsWorld& world) {
    for (const ColliderProxy* proxy : _moved) {
        for (const auto& [other, walkerAt] : PassedThrough(*proxy, world)) {
            Enter({*proxy, *other}, walkerAt);
        }
    }
    // What was met on the way comes first, as a hook may put things somewhere else.
    Deliver();
    world.FollowObjects();

    for (ColliderProxy* proxy : _moved) {
        if (proxy->collider.IsReady()) {
            Test(*proxy, world);
        }
    }
    std::erase_if(_moved, [](const ColliderProxy* proxy) { return !proxy->awaitsTriggerTest; });

    for (const Pair& pair : _pairs) {
        if (!IsDue(pair)) {
            _calls.push_back({TriggerPhase::Stay, pair});
        }
    }
    Deliver();
}

void TriggerPairs::Test(ColliderProxy& proxy, PhysicsWorld& world) {
    std::vector<Pair> overlapping;
    for (const auto* other : world.Near(proxy.WorldBounds(), world.Settings().MetBy(proxy.layer))) {
        if (CanPair(proxy, *other) && Overlaps(proxy, *other)) {
            Enter(overlapping.emplace_back(proxy, *other));
        }
    }

    std::erase_if(_pairs, [&](const Pair& pair) {
        const bool isOver = pair.Holds(proxy) && std::ranges::count(overlapping, pair) == 0;
        if (isOver) {
            _calls.push_back({TriggerPhase::Exit, pair});
        }
        return isOver;
    });
    proxy.awaitsTriggerTest = false;
    proxy.testedAt = proxy.Center();
    proxy.walked.clear();
}

std::optional<Vec3> TriggerPairs::EntryPosition(const ColliderProxy& walker) const {
    return _entering && _entering->walker == &walker ? std::optional(_entering->place)
                                                     : std::nullopt;
}

void TriggerPairs::Enter(const Pair& pair, std::optional<Vec3> walkerAt) {
    if (std::ranges::count(_pairs, pair) == 0 && !IsDue(pair)) {
        _pairs.push_back(pair);
        _calls.push_back({TriggerPhase::Enter, pair, walkerAt});
    }
}

bool TriggerPairs::IsDue(const Pair& pair) const {
    return std::ranges::count(_calls, pair, &Call::pair) > 0;
}

void TriggerPairs::Deliver() {
    _isDelivering = true;
    // A hook that switches a collider off frees its proxy, and cancels its calls through `Forget`.
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        const Call& call = _calls[i];
        if (call.isCancelled) {
            continue;
        }
        const bool isOlderFirst = call.pair.older->collider.IsTrigger();
        const ColliderProxy& trigger = isOlderFirst ? *call.pair.older : *call.pair.newer;
        const ColliderProxy& visitor = isOlderFirst ? *call.pair.newer : *call.pair.older;
        const std::uint32_t pose = visitor.collider.Owner().PoseVersion();
        if (call.walkerAt) {
            _entering = Entering{&visitor, *call.walkerAt};
        }
        CallHooks(call.phase, trigger.collider, trigger.body, visitor.collider);
        if (!call.isCancelled) {
            CallHooks(call.phase, visitor.collider, visitor.body, trigger.collider);
        }
        // Gone with its proxy when a hook switched the walker off.
        if (std::exchange(_entering, std::nullopt) &&
            visitor.collider.Owner().PoseVersion() != pose) {
            CutWalk(visitor, i + 1);
        }
    }
    _calls.clear();
    _isDelivering = false;
}

void TriggerPairs::CutWalk(const ColliderProxy& walker, std::size_t firstCall) {
    for (std::size_t i = firstCall; i < _calls.size(); ++i) {
        Call& call = _calls[i];
        if (call.walkerAt && !call.isCancelled && call.pair.Holds(walker)) {
            call.isCancelled = true;
            std::erase(_pairs, call.pair);
        }
    }
}

}  // namespace nightlark
