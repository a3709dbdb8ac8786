// The player's ears.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// Sounds are heard from the pose of the listener that was enabled last.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nightlark
