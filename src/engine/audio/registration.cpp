/*
 * Registers sounds as assets, the emitter and listener as components, and the module that
 * listeners and sound references reach through `Audio::Current()`.
 */
#include "engine/audio/registration.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_emitter.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/sound.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterAudio(Registry& registry) {
    registry.AddAssets<Sound>();
    registry.AddComponents<AudioEmitter, AudioListener>();
    registry.AddModule<Audio>();
}

}  // namespace nightlark
