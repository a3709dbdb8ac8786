// The module that plays every sound. It runs on real time, and pauses while the game is suspended.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_parameters.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/scene/module.h"

namespace nightlark {

class AudioListener;
class Mixer;
class Object;
class Sound;
struct Voice;

class Audio final : public Module {
public:
    Audio();
    ~Audio() override;

    static Audio& Current();

    /// Of the whole output, from 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

    /// Holds for every sound whose emitter does not set a parameter of that name.
    void SetGlobalParameter(const std::string& name, ParameterValue value);

    /// What a loopback output has mixed since the last call, as left and right samples.
    std::vector<Vec2> TakeRecording();

    // For the module's own components.

    /// Has the sound synthesised ahead of its first use.
    void Prepare(const Sound& sound);
    std::weak_ptr<Voice> Play(const Sound& sound, Vec3 position);
    std::weak_ptr<Voice> Play(const Sound& sound, Object& attachedTo);
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

private:
    void Arrange() override;
    /// Null without an output.
    Mixer* Output();
    void FollowListener();
    bool IsMuted(const Sound& sound) const;
    void Mix(Voice& voice);

    float _volume = 1;
    bool _isPaused = false;
    ParameterValues _globalParameters;
    std::vector<Ref<AudioListener>> _listeners;
    Pose _listenerPose;
    std::optional<double> _lastClock;
    /// Its own numbers, so that sounds never change the course of the game.
    Random _random{1};
    bool _hasTriedOutput = false;
    std::unique_ptr<Mixer> _mixer;
    std::vector<std::shared_ptr<Voice>> _voices;  // after the mixer, which outlives their channels
    std::vector<Vec2> _recording;
};

}  // namespace nightlark
