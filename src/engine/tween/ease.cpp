/*
 * Bends linear progress with one formula per curve; several Out curves mirror an In curve as 1 -
 * f(1 - t).
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace nightlark {
namespace {

float Cube(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f;  // a tenth of the way
    // Dips below 0 before rising: t = 0.5 gives 0.25 * (0.5 - 0.85), about -0.088.
    return t * t * (t + Overshoot * (t - 1));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InOutCubic:
            // The halves meet at 0.5, and t = 0.75 gives 1 - 4 * 0.015625 = 0.9375.
            return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::OutSine:
            return std::sin(std::numbers::pi_v<float> * t / 2);
        case Ease::InOutSine:
            return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return 1 - Back(1 - t);
    }
    return t;
}

}  // namespace nightlark
