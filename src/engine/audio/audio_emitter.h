// Plays one sound on its object, and keeps hold of it so that it can be stopped or changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_parameters.h"
#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

namespace nightlark {

struct Voice;

/// Disabling or destroying it stops a sound that would never end; any other sound rings out.
class AudioEmitter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    SoundRef Sound() const { return _sound; }
    /// Takes effect at the next `Play`.
    void SetSound(SoundRef sound) { _sound = sound; }

    /// An endless sound that already plays goes on; any other starts again, over its own tail.
    void Play();
    /// Fades the sound out.
    void Stop();
    /// True while paused as well.
    bool IsPlaying() const;
    /// Pauses or resumes the sound that plays now.
    void SetPaused(bool paused);

    /// Holds for the sound that plays now and for later ones.
    void SetParameter(const std::string& name, ParameterValue value);
    /// Overrides the distance, in metres, at which the sound dies away.
    void SetMaxDistance(float distance);

private:
    void Start() override;
    void OnDisable() override;
    void UpdateVoice() const;

    SoundRef _sound;
    bool _playOnStart = false;
    std::optional<float> _maxDistance;
    ParameterValues _parameters;
    std::weak_ptr<Voice> _voice;
};

}  // namespace nightlark
