// The padlocks on both sides of a locked door. They rattle and drop when the lock is picked.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightlark {

class DoorLockView final : public Component {
public:
    void SetLocked(bool locked);
    void PlayUnlockAnimation();

    void Describe(Fields& fields) override;

private:
    struct Padlock {
        Ref<Object> object;
        Vec3 defaultLocalPosition;
        Vec3 defaultLocalScale;  // zero until the pose is remembered
        Tween sequence;
    };

    void OnCreate() override { RememberPoses(); }
    void OnEnable() override { RememberPoses(); }
    void OnDestroy() override;

    void RememberPoses();
    Tween Drop(Object& padlock) const;

    std::array<Padlock, 2> _padlocks;  // the front one and the back one
    float _shakeDuration = 0.25f;      // seconds
    float _shakeStrength = 0.06f;      // metres
    int _shakeVibrato = 12;
    float _fallDistance = 0.45f;  // metres
    float _fallDuration = 0.35f;  // seconds
    Ease _fallEase = Ease::InBack;
    float _scaleOutDuration = 0.2f;  // seconds
    Ease _scaleOutEase = Ease::InBack;
};

}  // namespace nightlark
