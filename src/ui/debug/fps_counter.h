// A frame-rate readout that is kept across scenes. It also fixes the target frame rate.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class FPSCounter final : public Component {
private:
    void OnCreate() override;
    void Update() override;

    float _deltaTime = 0;  // seconds, smoothed
};

}  // namespace nightlark
