// Tweens: values that move to a goal over time, alone or in sequences.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace nightlark {

class Object;
class Registry;
struct TweenState;

enum class LoopType {
    Restart,
    Yoyo,         ///< Forward, then backward.
    Incremental,  ///< Each loop starts where the last one ended.
};

/// A handle to a tween, which plays whether or not the handle is kept. A tween reads its start
/// value when it begins, eases out-quad on game time unless told otherwise, and dies with its
/// target.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int count, LoopType type);
    Tween& OnUnscaledTime();
    Tween& OnComplete(std::function<void()> callback);
    /// Runs when the tween ends without completing: it was killed, or its target died.
    Tween& OnKill(std::function<void()> callback);

    bool IsPlaying() const;
    /// Leaves the value where it is. A killed tween never runs its completion.
    void Kill();

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, waits and calls in a row, played once. A tween that is added runs on the sequence's
/// clock.
class Sequence : public Tween {
public:
    explicit Sequence(Referent& target);

    /// After everything added so far has ended.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last tween appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// What every tween is made of: `begin` runs once, and returns what applies the eased progress.
using TweenBegin = std::function<std::function<void(float)>()>;
Tween StartTween(Referent& target, float duration, TweenBegin begin);

/// Moves a number, vector, colour or rotation from what `get` answers when it begins to `goal`.
template <class T, class Getter, class Setter>
Tween TweenProperty(Referent& target, Getter get, Setter set, T goal, float duration) {
    return StartTween(target, duration,
                      [=] { return [=, from = T(get())](float t) { set(Lerp(from, goal, t)); }; });
}

Tween TweenValue(Referent& target, float from, float to, float duration,
                 std::function<void(float)> set);
Tween DelayedCall(Referent& target, float delay, std::function<void()> callback);

Tween TweenPosition(Object& object, Vec3 goal, float duration);
Tween TweenLocalY(Object& object, float goal, float duration);
Tween TweenScale(Object& object, Vec3 goal, float duration);
/// The shortest way round.
Tween TweenLocalRotation(Object& object, Quat goal, float duration);

enum class Axes { Local, World };
/// Adds the whole of the angles, even beyond one turn.
Tween TweenTurn(Object& object, Vec3 degrees, Axes axes, float duration);

struct Shake {
    float duration = 0;     // seconds
    Vec3 strength;          // the first swing's reach on each axis; later ones fade out
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees that a swing may stray from straight back
};

/// Shakes a vector about the value it has when the tween begins, and ends on that value.
Tween TweenShake(Referent& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 Shake shake);
Tween TweenShakePosition(Object& object, Shake shake);

/// Kills the tweens and sequences that have this target.
void KillTweens(const Referent& target);

void RegisterTweens(Registry& registry);

}  // namespace nightlark
