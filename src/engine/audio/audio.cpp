/*
 * Keeps the list of sounding voices and feeds them to the mixer. `Play` only adds a voice;
 * `Arrange` then does the work: it measures the time passed, advances the voices, drops the ended
 * ones, updates the listener's pose and mixes what is left. The module owns the voices and hands
 * out weak pointers, which expire once a voice is dropped.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/internal/voice.h"
#include "engine/scene/application.h"

namespace nightlark {

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::Current() {
    return PerApplication<Audio>();
}

void Audio::SetGlobalParameter(const std::string& name, ParameterValue value) {
    _globalParameters[name] = std::move(value);
}

std::vector<Vec2> Audio::TakeRecording() {
    return std::exchange(_recording, {});
}

void Audio::Prepare(const Sound& sound) {
    // A sound that mutes a bus gets no channel of its own, so there is nothing to synthesise.
    if (Mixer* mixer = Output(); mixer && !sound.mutes) {
        mixer->Prepare(sound);
    }
}

std::weak_ptr<Voice> Audio::Play(const Sound& sound, Vec3 position) {
    Voice& voice = *_voices.emplace_back(std::make_shared<Voice>());
    voice.sound = &sound;
    voice.position = position;
    // A spread of 0.1 gives a factor between 0.9 and 1.1, drawn once per playing.
    voice.detune = 1 + _random.Range(-sound.pitchSpread, sound.pitchSpread);
    // A loop's first sample lies in the middle of a wave, so it always fades in.
    voice.level = sound.fadeIn > 0 || sound.recipe.loop ? 0 : 1;
    return _voices.back();
}

std::weak_ptr<Voice> Audio::Play(const Sound& sound, Object& attachedTo) {
    std::weak_ptr<Voice> voice = Play(sound, attachedTo.Position());
    voice.lock()->follows = &attachedTo;
    return voice;
}

void Audio::AddListener(AudioListener& listener) {
    _listeners.emplace_back(&listener);
}

void Audio::RemoveListener(const AudioListener& listener) {
    std::erase(_listeners, &listener);
}

void Audio::Arrange() {
    const double clock = CurrentDevice().Clock();
    // The first call has no earlier clock to compare with and counts as 0 seconds.
    const double seconds = clock - _lastClock.value_or(clock);
    _lastClock = clock;
    if (Mixer* mixer = Output()) {
        mixer->Record(seconds, _recording);
    }

    const bool isHeld = _isPaused || Application::Current().IsSuspended();
    for (const auto& voice : _voices) {
        voice->Advance(static_cast<float>(seconds), isHeld);
    }
    // Ended voices go before mixing, so they no longer mute a bus.
    std::erase_if(_voices, [](const auto& voice) { return voice->hasEnded; });

    FollowListener();
    for (const auto& voice : _voices) {
        Mix(*voice);
    }
}

Mixer* Audio::Output() {
    // Opening is tried once, and a failure is not repeated each frame. While the device reports
    // `None`, the try is not used up.
    if (!_hasTriedOutput && CurrentDevice().Sound() != SoundOutput::None) {
        _hasTriedOutput = true;
        _mixer = Mixer::Open(CurrentDevice().Sound());
        if (!_mixer) {
            Log::Warning("[Audio] No sound device could be opened, so the game is silent.");
        }
    }
    return _mixer.get();
}

void Audio::FollowListener() {
    // The listener added last is the one that hears. With none left, the last pose stays.
    if (!_listeners.empty()) {
        const Object& ears = _listeners.back()->Owner();
        _listenerPose = {ears.Position(), ears.Rotation()};
    }
}

bool Audio::IsMuted(const Sound& sound) const {
    return std::ranges::any_of(_voices, [&](const auto& voice) {
        return voice->sound->mutes == sound.bus && !voice->isStopping && !voice->isPaused;
    });
}

void Audio::Mix(Voice& voice) {
    const bool needsChannel = _mixer && !voice.sound->mutes;
    if (needsChannel && !voice.channel) {
        voice.channel = _mixer->OpenChannel(*voice.sound);
    }
    // Stays true once set. A voice that needs a channel waits until it has one, and is asked for
    // again each frame; without a mixer there is nothing to wait for.
    voice.hasBegun = voice.hasBegun || (!voice.mix.isPaused && (voice.channel || !needsChannel));

    voice.Remix(_listenerPose, _globalParameters);
    voice.mix.gain *= IsMuted(*voice.sound) ? 0 : _volume;
    if (voice.channel) {
        voice.channel->Apply(voice.mix);
    }
}

}  // namespace nightlark
