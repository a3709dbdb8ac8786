/*
 * Passes four named operations on to one emitter, which is either set as a field or looked up when
 * the object is built. Each method checks the emitter first, so an operation called without one
 * has no effect.
 */
#include "ui/sound/audio_emitter_controller.h"

#include "engine/scene/operations.h"

namespace nightlark {

void AudioEmitterController::Offer(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("Stop", [this] { Stop(); });
    operations.Add<bool>("SetPaused", [this](bool paused) { SetPaused(paused); });
    // A component's own SetEnabled switches the component, so the method that reaches the emitter
    // has a different name.
    operations.Add<bool>("SetEnabled", [this](bool enabled) { SetEmitterEnabled(enabled); });
}

void AudioEmitterController::Play() {
    if (_emitter) {
        _emitter->Play();
    }
}

void AudioEmitterController::Stop() {
    if (_emitter) {
        _emitter->Stop();
    }
}

void AudioEmitterController::SetPaused(bool paused) {
    if (_emitter) {
        _emitter->SetPaused(paused);
    }
}

void AudioEmitterController::SetEmitterEnabled(bool enabled) {
    if (_emitter) {
        _emitter->SetEnabled(enabled);
    }
}

// A configured emitter wins: the search runs only if the field is empty.
void AudioEmitterController::OnBuilt() {
    if (!_emitter) {
        _emitter = Find<AudioEmitter>();
    }
}

}  // namespace nightlark
