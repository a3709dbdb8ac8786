/*
 * Stops the emitters found in the scene when the active scene changes, while this component is
 * enabled. The search runs at the event, so it also finds emitters added after enabling.
 */
#include "ui/sound/audio_stop_emitters_on_scene_change.h"

#include "engine/audio/audio_emitter.h"
#include "engine/scene/world.h"

namespace nightlark {

void AudioStopEmittersOnSceneChange::OnEnable() {
    ListenWhileEnabled(World::Current().ActiveSceneChanged, [this](const std::string& /*name*/) {
        const Inactive inactive = _includeInactive ? Inactive::Include : Inactive::Skip;
        for (AudioEmitter* emitter : FindAllInScene<AudioEmitter>(inactive)) {
            emitter->Stop();
        }
    });
}

}  // namespace nightlark
