// The fixture of tests that listen to the mix.
#pragma once

#include "engine/audio/audio.h"
#include "support/ui_test.h"

namespace nightlark {

/// The mean level of each side: x is the left, y the right.
inline Vec2 LevelOf(const std::vector<Vec2>& recording) {
    Vec2 sum;
    for (const Vec2& sample : recording) {
        sum += sample * sample;
    }
    return glm::sqrt(sum / static_cast<float>(recording.size()));
}

class SoundTest : public UiTest {
protected:
    /// A level that cannot be heard, and one that plainly can.
    static constexpr float Silent = 1e-5f;
    static constexpr float Audible = 1e-3f;

    SoundTest() { device.sound = SoundOutput::Loopback; }

    std::vector<Vec2> Record(std::chrono::duration<double> time) {
        Audio::Current().TakeRecording();
        Run(time);
        return Audio::Current().TakeRecording();
    }

    /// Of the next half second, once the shortest fades are over.
    Vec2 Levels() {
        Run(0.2s);
        return LevelOf(Record(0.5s));
    }
    float Level() { return glm::length(Levels()); }
};

}  // namespace nightlark
