/*
 * Plays tweens and sequences once a frame. The player owns the running states and adds the frame's
 * step to their elapsed time; PlayTo turns that time into eased progress and hands it to the apply
 * function. Handles hold weak pointers, so they go empty once a state is dropped. A tween put in a
 * sequence passes from the player to the sequence, which plays it on the sequence's own time.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/registry.h"

namespace nightlark {

/// A tween, or a sequence: a tween with steps in place of a value.
struct TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Referent> target;
    double duration = 0;  // of one loop
    // Called once, on the first PlayTo, to make `apply`. A sequence step thus begins when its turn
    // comes, not when it is created.
    TweenBegin begin;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    double lastAppendedStart = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // Counted by the player for tweens outside a sequence; steps are handed their time by PlayTo.
    double elapsed = 0;
    bool isUnscaled = false;
    bool isInSequence = false;
    bool isOver = false;

    double TotalDuration() const {
        return loops == Tween::Endless ? std::numeric_limits<double>::infinity() : duration * loops;
    }

    void Kill() {
        // Setting the flag first keeps an onKill that kills the tween again from recursing. A
        // completed tween is already over, so it gets no onKill.
        if (!std::exchange(isOver, true) && onKill) {
            onKill();
        }
    }

    /// A callback may kill the tween or destroy its target, so this is asked after each.
    bool IsStillPlaying() {
        if (!target) {
            Kill();
        }
        return !isOver;
    }

    float ProgressAt(double time, bool isAtEnd) const {
        // With a duration of 2 and 3 loops, time 5 gives 2.5 turns: loop 2, halfway. At the end it
        // is 3 turns but still loop 2, so progress is 1 and does not wrap to 0.
        const double turns = isAtEnd || duration <= 0 ? std::max(loops, 1) : time / duration;
        const double loop = isAtEnd ? turns - 1 : std::floor(turns);
        const auto within = static_cast<float>(turns - loop);
        // Odd loops run backwards: a quarter into loop 1, the curve is read at 0.75.
        if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) {
            return Evaluate(ease, 1 - within);
        }
        // Incremental loops add the loops already done, so a linear tween at 2.5 turns gives 2.5.
        return Evaluate(ease, within) +
               (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
    }

    void PlayTo(double time) {
        if (!IsStillPlaying()) {
            return;
        }
        constexpr double Tolerance = 1e-6;
        // The tolerance lets a sum of frame steps that rounds just short of the total still finish
        // in this frame.
        const bool isAtEnd = time + Tolerance >= TotalDuration();
        if (begin) {
            apply = std::exchange(begin, {})();
        }
        if (apply) {
            apply(ProgressAt(time, isAtEnd));
        }
        for (const Step& step : steps) {
            if (IsStillPlaying() && (isAtEnd || time >= step.start)) {
                // At the end each step is played to its own total, so one that a long frame jumped
                // over still begins, applies and completes.
                step.tween->PlayTo(isAtEnd ? step.tween->TotalDuration() : time - step.start);
            }
        }
        if (isAtEnd && IsStillPlaying()) {
            // Over before the callback, so a Kill from within onComplete does not raise onKill.
            isOver = true;
            if (onComplete) {
                onComplete();
            }
        }
    }

    void AddStep(const std::shared_ptr<TweenState>& tween, double start) {
        tween->isInSequence = true;
        steps.push_back({start, tween});
        lastAppendedStart = start;
        // The step's length is read only here, so set its loops before adding it. Appending 2
        // seconds and joining 3 puts both at 0 and gives a duration of 3, where the next append
        // starts.
        duration = std::max(duration, start + tween->TotalDuration());
    }
};

namespace {

class TweenPlayer final : public Module {
public:
    std::vector<std::shared_ptr<TweenState>> tweens;

    void Animate() override {
        // A tween that a callback starts waits for the next frame.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The reference outlives growth of the vector, which holds shared pointers.
            if (TweenState& tween = *tweens[i]; !tween.isInSequence) {
                tween.elapsed += tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
                tween.PlayTo(tween.elapsed);
            }
        }
        // Sequence steps leave the list too; the sequence's own shared pointer keeps them alive.
        std::erase_if(tweens,
                      [](const auto& tween) { return tween->isOver || tween->isInSequence; });
    }
};

std::shared_ptr<TweenState> NewState(Referent& target) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    PerApplication<TweenPlayer>().tweens.push_back(state);
    return state;
}

/// Settings given to an empty or finished handle go nowhere.
std::shared_ptr<TweenState> Edit(const std::weak_ptr<TweenState>& handle) {
    const std::shared_ptr<TweenState> state = handle.lock();
    return state ? state : std::make_shared<TweenState>();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    Edit(_state)->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    Edit(_state)->loops = count;
    Edit(_state)->loopType = type;
    return *this;
}

Tween& Tween::OnUnscaledTime() {
    Edit(_state)->isUnscaled = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Edit(_state)->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    Edit(_state)->onKill = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    // A tween whose target is gone counts as stopped even before the next frame kills it.
    return state && !state->isOver && state->target;
}

void Tween::Kill() {
    if (const auto state = _state.lock()) {
        state->Kill();
    }
}

Sequence::Sequence(Referent& target) : Tween(NewState(target)) {}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = Edit(_state);
    sequence->AddStep(Edit(tween._state), sequence->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = Edit(_state);
    sequence->AddStep(Edit(tween._state), sequence->lastAppendedStart);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    const auto sequence = Edit(_state);
    // A Join after the interval starts along with it: after a 2 second tween, an interval of 1
    // begins at 2 and ends at 3, and the joined tween starts at 2.
    sequence->lastAppendedStart = sequence->duration;
    sequence->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback becomes a zero-length step tied to the sequence's target. With no target left,
    // nothing is added.
    Referent* target = Edit(_state)->target.Get();
    return target ? Append(DelayedCall(*target, 0, std::move(callback))) : *this;
}

Tween StartTween(Referent& target, float duration, TweenBegin begin) {
    const auto state = NewState(target);
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    return Tween(state);
}

void KillTweens(const Referent& target) {
    // Iterates a copy, because an onKill callback may start tweens and grow the player's list.
    for (const auto& tween : std::vector(PerApplication<TweenPlayer>().tweens)) {
        // Steps are passed over, since their sequence drives them. Killing a sequence stops its
        // steps without calling their own onKill.
        if (tween->target == &target && !tween->isInSequence) {
            tween->Kill();
        }
    }
}

void RegisterTweens(Registry& registry) {
    registry.AddModule<TweenPlayer>();
}

}  // namespace nightlark
