/*
 * Hands the sound component classes to the registry in one call; RegisterUi runs it as its last
 * step.
 */
#include "ui/sound/registration.h"

#include "engine/scene/registry.h"
#include "ui/sound/audio_emitter_controller.h"
#include "ui/sound/audio_emitter_parameter_setter.h"
#include "ui/sound/audio_global_parameter_setter.h"
#include "ui/sound/audio_mute_snapshot_controller.h"
#include "ui/sound/audio_one_shot_player.h"
#include "ui/sound/audio_persistent_object.h"
#include "ui/sound/audio_stop_emitters_on_scene_change.h"
#include "ui/sound/button_sound.h"
#include "ui/sound/noise_loot.h"
#include "ui/sound/player_step_sound.h"
#include "ui/sound/stop_mission_emitter.h"
#include "ui/sound/trap_alert_sound_point.h"
#include "ui/sound/zone_audio_override.h"

namespace nightlark {

// Types only are passed, so no emitter is created or played here. A new sound component needs its
// header above and its class in this list. The classes don't depend on their order here: those
// that need an emitter get it from a field or from their own object at run time.
void RegisterSoundComponents(Registry& registry) {
    registry.AddComponents<AudioEmitterController, AudioEmitterParameterSetter,
                           AudioGlobalParameterSetter, AudioMuteSnapshotController,
                           AudioOneShotPlayer, AudioPersistentObject,
                           AudioStopEmittersOnSceneChange, ButtonSound, NoiseLoot, PlayerStepSound,
                           StopMissionEmitter, TrapAlertSoundPoint, ZoneAudioOverride>();
}

}  // namespace nightlark
