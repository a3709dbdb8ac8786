/*
 * Plays a sound from its own object without an emitter component. Content finds both overloads
 * under the name "Play": without an argument the configured event is used, with one the given
 * sound.
 */
#include "ui/sound/audio_one_shot_player.h"

#include "engine/scene/operations.h"

namespace nightlark {

void AudioOneShotPlayer::Describe(Fields& fields) {
    fields.Optional("event", _event);
    fields.Optional("playAttached", _playAttached);
}

void AudioOneShotPlayer::Offer(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add<SoundRef>("Play", [this](SoundRef sound) { Play(sound); });
}

void AudioOneShotPlayer::Play(SoundRef sound) {
    if (_playAttached) {
        PlayAttached(sound, Owner());
    } else {
        // Reads the position once, at the call.
        PlayAt(sound, Owner().Position());
    }
}

}  // namespace nightlark
