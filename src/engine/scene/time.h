// The clocks of the running application, in seconds.
#pragma once

#include <cstdint>

namespace nightlark {

class Time {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestStep = 1.0f / 3.0f;

    /// This frame's step of game time: 0 while the game is paused.
    static float Delta();
    static float UnscaledDelta();
    /// The sum of the steps of game time.
    static double Now();
    /// Since the application started. It runs on while the application is suspended.
    static double Real();
    /// How far game time is past the last fixed step, from 0 to 1 steps.
    static float FixedStepFraction();
    static std::uint64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Application;

    /// Starts a frame and answers how many fixed steps are due.
    static int Advance(float step);
};

}  // namespace nightlark
