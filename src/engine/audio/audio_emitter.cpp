/*
 * Plays a sound at its owner through the `Audio` module. It holds only a weak pointer to its
 * latest voice, so each use must first check that the voice still lives. Parameters and distance
 * are kept here and copied to the voice, so they also hold for the next `Play`.
 */
#include "engine/audio/audio_emitter.h"

#include "engine/audio/audio.h"
#include "engine/audio/internal/voice.h"
#include "engine/scene/operations.h"

namespace nightlark {

void AudioEmitter::Describe(Fields& fields) {
    fields.Optional("sound", _sound);
    fields.Optional("playOnStart", _playOnStart);
    fields.Optional("maxDistance", _maxDistance);
}

void AudioEmitter::Offer(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("Stop", [this] { Stop(); });
}

void AudioEmitter::Play() {
    if (!_sound || (IsPlaying() && _voice.lock()->sound->IsEndless())) {
        return;
    }
    // A finite sound may overlap itself: the earlier voice plays on, but `Stop` and the setters no
    // longer reach it.
    _voice = Audio::Current().Play(*_sound.Get(), Owner());
    UpdateVoice();
}

void AudioEmitter::Stop() {
    if (const auto voice = _voice.lock()) {
        // Only a request; `IsPlaying` is false from here on, so an endless sound can start anew.
        voice->isStopping = true;
    }
}

bool AudioEmitter::IsPlaying() const {
    const auto voice = _voice.lock();
    return voice && !voice->isStopping;
}

void AudioEmitter::SetPaused(bool paused) {
    if (const auto voice = _voice.lock()) {
        voice->isPaused = paused;
    }
}

void AudioEmitter::SetParameter(const std::string& name, ParameterValue value) {
    _parameters[name] = std::move(value);
    UpdateVoice();
}

void AudioEmitter::SetMaxDistance(float distance) {
    _maxDistance = distance;
    UpdateVoice();
}

void AudioEmitter::Start() {
    if (_playOnStart) {
        Play();
    }
}

void AudioEmitter::OnDisable() {
    // Finite sounds play out, but an endless one would go on without its emitter.
    if (IsPlaying() && _voice.lock()->sound->IsEndless()) {
        Stop();
    }
}

void AudioEmitter::UpdateVoice() const {
    if (const auto voice = _voice.lock()) {
        voice->maxDistance = _maxDistance;
        voice->parameters = _parameters;
    }
}

}  // namespace nightlark
