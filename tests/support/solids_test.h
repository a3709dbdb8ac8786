// Bare floors, walls and stairs for tests that need something to stand on.
#pragma once

#include "support/scene_test.h"

namespace nightlark {

class SolidsTest : public SceneTest {
protected:
    /// A static box between two corners. `more` adds keys, as in "rotation: [0, 45, 0]".
    Object& Block(Vec3 min, Vec3 max, const std::string& more = "") {
        return Build(
            fmt::format("static: true\nposition: {}\n{}\ncomponents: {{BoxCollider: {{size: {}}}}}",
                        Written((min + max) * 0.5f), more, Written(max - min)));
    }

    /// Its top is at height 0.
    void Floor(float halfWidth = 10) {
        Block({-halfWidth, -1, -halfWidth}, {halfWidth, 0, halfWidth});
    }

    /// Fifteen steps, 1.2 m wide, that climb 3 m while they run 4.2 m forward from `foot`.
    void Stairs(Vec3 foot) {
        for (int step = 0; step < 15; ++step) {
            const float run = 0.28f * static_cast<float>(step);
            Block(foot + Vec3(-0.6f, 0, run),
                  foot + Vec3(0.6f, 0.2f * static_cast<float>(step + 1), run + 0.28f));
        }
    }

    static std::string Written(Vec3 vector) {
        return fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
    }
};

MATCHER_P2(IsWithin, distance, place,
           fmt::format("within {} of ({}, {}, {})", distance, place.x, place.y, place.z)) {
    *result_listener << fmt::format("at ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, place) <= distance;
}

}  // namespace nightlark
