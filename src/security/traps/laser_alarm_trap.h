// A beam that raises the alarm when the player crosses it.
#pragma once

#include "engine/audio/audio_emitter.h"
#include "engine/render/line_renderer.h"
#include "security/traps/jammable_trap.h"

namespace nightlark {

/// It detects along its own forward axis, wherever the drawn beam lies.
class LaserAlarmTrap final : public JammableTrap {
public:
    void Describe(Fields& fields) override;

    std::string GetInteractionLabel(const SpecialItemStaticData* /*item*/) const override {
        return "Disable laser";
    }

private:
    void OnEnable() override { UpdateLine(); }
    void Start() override { SetHumming(true); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnActivated(Vec3 triggerPosition) override;
    Routine JamRoutine(float duration) override;
    Routine BlinkLaserRoutine();

    void DetectPlayer();
    void UpdateLine();
    void SetLineShown(bool isShown);
    void SetColliderEnabled(bool isEnabled);
    void SetHumming(bool isHumming);

    Ref<LineRenderer> _beamLine;
    float _maxDistance = 20;  // metres
    LayerMask _layerMask;
    Ref<Collider> _collider;
    Ref<Object> _startPoint;
    Ref<Object> _endPoint;
    Ref<AudioEmitter> _ambSound;
    bool _isJammed = false;
    bool _isGlitching = false;
};

}  // namespace nightlark
