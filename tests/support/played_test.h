// The fixture of tests that play the whole game, with scripts, in a small level of their own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "core/static_data/spawner_data.h"
#include "engine/scene/content.h"
#include "script/script.h"

namespace nightlark {

/// Frame steps that devices give: from a 144 Hz screen down to the longest step the engine allows.
inline constexpr std::array FrameSteps{1 / 144.0f, 1 / 120.0f, 1 / 60.0f, 1 / 30.0f,
                                       1 / 15.0f,  1 / 5.0f,   1 / 3.0f};

class PlayedTest : public testing::Test {
protected:
    /// Restarts with the tutorial over. `saved` adds keys to the progress record.
    void SkipTutorial(const std::string& saved) {
        session.ReplaceSave(R"({"Tutorial": {"IsCompleted": true}, )" + saved + "}");
    }

    /// Enters a mission "Yard": flat ground and these objects, with the hero at the origin, facing
    /// +Z. The tutorial is over, and `saved` adds keys to the progress record.
    void EnterYard(const std::string& objects, const std::string& saved = R"("_money": 0)") {
        SkipTutorial(saved);
        Content& content = Content::Current();
        content.Provide("StaticData/Levels/Yard",
                        "{kind: LevelStaticData, levelKey: Yard, levelType: Gameplay}");
        content.Provide(LevelSpawners::PathFor("Yard"), "kind: LevelSpawners\n" + spawners);
        content.Provide("Scenes/Yard", R"({kind: Scene, objects: [
            {name: Start, components: {PlayerInitialPoint: {}}},
            {name: Ground, static: true, components: {BoxCollider: {size: [30, 1, 30], center: [0, -0.52, 0]}}},
            )" + objects + "]}");
        Play("enter Yard");
    }

    void Play(const std::string& script) { playtest::RunScript(session, script); }
    /// Seconds that each frame moves the clock on from here.
    void SetFrameStep(float seconds) { session.Device().frameTime = seconds; }

    /// The keys of the yard's spawner record, for a test that wants guards or loot.
    std::string spawners;
    playtest::Session session{playtest::Options()};
};

}  // namespace nightlark
