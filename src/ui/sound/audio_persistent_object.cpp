/*
 * Keeps a single sounding object for the whole application and moves it to the player every frame.
 * The first OnCreate claims the shared slot; Update then copies the player's position.
 */
#include "ui/sound/audio_persistent_object.h"

#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "player/health/player_health.h"

namespace nightlark {

void AudioPersistentObject::Describe(Fields& fields) {
    fields.Optional("detachFromParent", _detachFromParent);
    fields.Required("emitter", _emitter);
}

void AudioPersistentObject::OnCreate() {
    auto& instance = PerApplication<Ref<AudioPersistentObject>>();
    if (instance) {
        // Returns before Play, so a duplicate never starts a second copy of the sound.
        Destroy(Owner());
        return;
    }
    instance = this;
    _emitter->Play();
    if (_detachFromParent) {
        Owner().SetParent(nullptr);
    }
    // Checked after detaching: an object that still has a parent isn't kept across scenes.
    if (!Owner().Parent()) {
        KeepAcrossScenes(Owner());
    }
}

void AudioPersistentObject::Update() {
    if (_playerHealth) {
        Owner().SetPosition(_playerHealth->Owner().Position());
    } else {
        _playerHealth = FindInScene<PlayerHealth>();
    }
}

}  // namespace nightlark
