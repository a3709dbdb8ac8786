// Mutes the sounds and the music from two toggles. The toggles are the only memory of the choice.
#pragma once

#include "engine/audio/audio_emitter.h"
#include "engine/canvas/toggle.h"

namespace nightlark {

class AudioMuteSnapshotController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void SetSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

private:
    void OnEnable() override;

    Ref<Toggle> _soundToggle;
    Ref<Toggle> _musicToggle;
    Ref<AudioEmitter> _soundMuteSnapshot;
    Ref<AudioEmitter> _musicMuteSnapshot;
    bool _toggleOnMeansMuted = true;
};

}  // namespace nightlark
