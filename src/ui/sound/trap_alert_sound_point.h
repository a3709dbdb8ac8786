// The siren, which sounds from the trap that raised the alarm for as long as the alarm lasts.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

class ITrapAlertService;

class TrapAlertSoundPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(ITrapAlertService& trapAlertService);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAlertShown(Vec3 position, float radius);
    void OnAlertHidden();

    Ref<AudioEmitter> _emitter;
    bool _isPlaying = false;
    Subscription _alertShown;
    Subscription _alertHidden;
};

}  // namespace nightlark
