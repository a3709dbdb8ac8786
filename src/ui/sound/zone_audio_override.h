// A trigger volume inside which another background plays.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

class ZoneAudioOverride final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetInside(bool isInside);

    Ref<AudioEmitter> _mainBackground;
    Ref<AudioEmitter> _zoneBackground;
    LayerMask _targetMask;
    bool _stopMainBackground = true;
};

}  // namespace nightlark
