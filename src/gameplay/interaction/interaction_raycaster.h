// Finds what lies under the centre of the screen, within reach.
#pragma once

#include "engine/render/camera.h"
#include "gameplay/interaction/interactable.h"

namespace nightlark {

class InteractionRaycaster final : public Component {
public:
    IInteractable* GetTarget() const;
    ISpecialItemTarget* GetSpecialItemTarget() const;
    float Distance() const { return _distance; }
    LayerMask Mask() const { return _mask; }

    void Describe(Fields& fields) override;

private:
    template <class Target>
    Target* Cast() const;

    Ref<Camera> _camera;
    float _distance = 5;  // metres
    LayerMask _mask;
};

/// The ray along which the player aims.
inline Ray AimOf(const Camera& camera) {
    return camera.ViewportPointToRay({0.5f, 0.5f});
}

}  // namespace nightlark
