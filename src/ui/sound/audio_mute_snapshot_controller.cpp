/*
 * Mutes by playing a snapshot emitter and unmutes by stopping it, with one emitter for the sounds
 * and one for the music. Toggle changes and content operations meet in SetSoundMuted and
 * SetMusicMuted, which share one helper.
 */
#include "ui/sound/audio_mute_snapshot_controller.h"

#include "engine/scene/operations.h"

namespace nightlark {
namespace {

void SetMuted(const Ref<AudioEmitter>& snapshot, bool muted) {
    if (!snapshot) {
        return;
    }
    // Comes before Play, so that a snapshot disabled by an earlier unmute is enabled again when it
    // starts.
    snapshot->SetEnabled(muted);
    if (muted) {
        snapshot->Play();
    } else {
        snapshot->Stop();
    }
}

}  // namespace

void AudioMuteSnapshotController::Describe(Fields& fields) {
    fields.Optional("soundToggle", _soundToggle);
    fields.Optional("musicToggle", _musicToggle);
    fields.Optional("soundMuteSnapshot", _soundMuteSnapshot);
    fields.Optional("musicMuteSnapshot", _musicMuteSnapshot);
    fields.Optional("toggleOnMeansMuted", _toggleOnMeansMuted);
}

void AudioMuteSnapshotController::Offer(Operations& operations) {
    operations.Add<bool>("SetSoundMuted", [this](bool muted) { SetSoundMuted(muted); });
    operations.Add<bool>("SetMusicMuted", [this](bool muted) { SetMusicMuted(muted); });
}

void AudioMuteSnapshotController::SetSoundMuted(bool muted) {
    SetMuted(_soundMuteSnapshot, muted);
}

void AudioMuteSnapshotController::SetMusicMuted(bool muted) {
    SetMuted(_musicMuteSnapshot, muted);
}

void AudioMuteSnapshotController::OnEnable() {
    if (_soundToggle) {
        // The comparison handles both meanings of a toggle. With _toggleOnMeansMuted true, on
        // gives true == true and mutes; with it false, on gives true == false and unmutes, while
        // off mutes.
        ListenWhileEnabled(_soundToggle->Changed,
                           [this](bool isOn) { SetSoundMuted(isOn == _toggleOnMeansMuted); });
    }
    if (_musicToggle) {
        ListenWhileEnabled(_musicToggle->Changed,
                           [this](bool isOn) { SetMusicMuted(isOn == _toggleOnMeansMuted); });
    }
}

}  // namespace nightlark
