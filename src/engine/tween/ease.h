// The curves that shape a tween.
#pragma once

namespace nightlark {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    InOutCubic,
    OutSine,
    InOutSine,
    InBack,
    OutBack
};

/// Maps 0 to 0 and 1 to 1. The back eases leave that range on the way.
float Evaluate(Ease ease, float t);

}  // namespace nightlark
