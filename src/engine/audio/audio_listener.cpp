/*
 * Makes the listener known to the audio module only while this component is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace nightlark {

void AudioListener::OnEnable() {
    Audio::Current().AddListener(*this);
}

void AudioListener::OnDisable() {
    Audio::Current().RemoveListener(*this);
}

}  // namespace nightlark
