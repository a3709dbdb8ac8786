/*
 * Keeps one set of clocks per application, which Advance moves on at the start of a frame. Game
 * time is the sum of capped, scaled steps, while Real reads the device clock at each call.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

struct Clocks {
    double startTime = CurrentDevice().Clock();
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    float sinceFixedStep = 0;
    std::uint64_t frame = 0;
};

Clocks& State() {
    return PerApplication<Clocks>();
}

}  // namespace

float Time::Delta() {
    return State().delta;
}

float Time::UnscaledDelta() {
    return State().unscaledDelta;
}

double Time::Now() {
    return State().now;
}

double Time::Real() {
    const double startTime = State().startTime;
    return CurrentDevice().Clock() - startTime;
}

float Time::FixedStepFraction() {
    return State().sinceFixedStep / FixedStep;
}

std::uint64_t Time::Frame() {
    return State().frame;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, which keeps game time from running backwards.
    State().scale = std::max(scale, 0.0f);
}

int Time::Advance(float step) {
    Clocks& clocks = State();
    ++clocks.frame;
    clocks.unscaledDelta = std::min(step, LongestStep);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;

    int fixedSteps = 0;
    // The remainder carries over: from 0, a delta of 0.05 gives 2 steps and leaves about 0.01, a
    // fraction of 0.5.
    for (clocks.sinceFixedStep += clocks.delta; clocks.sinceFixedStep >= FixedStep; ++fixedSteps) {
        clocks.sinceFixedStep -= FixedStep;
    }
    return fixedSteps;
}

}  // namespace nightlark
