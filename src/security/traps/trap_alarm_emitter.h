// Sends the guards within earshot to the place where a trap noticed the player.
#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace nightlark {

class TrapAlarmEmitter final : public Component {
public:
    static constexpr float DefaultRadius = 6;  // metres
    /// An alarm does not reach colliders beyond this number.
    static constexpr std::size_t MostColliders = 16;

    void Describe(Fields& fields) override;

    float ReactionRadius() const { return _reactionRadius; }
    void SetReactionRadius(float radius) { _reactionRadius = radius; }

    void Emit(Vec3 point);

private:
    void LateUpdate() override;

    float _reactionRadius = DefaultRadius;
    LayerMask _enemyLayer;
    bool _debugLog = false;
};

}  // namespace nightlark
