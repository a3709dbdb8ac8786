/*
 * Swaps two background emitters as objects on the chosen layers enter and leave the trigger. Both
 * callbacks filter by layer and pass the result to SetInside.
 */
#include "ui/sound/zone_audio_override.h"

#include "engine/physics/collider.h"

namespace nightlark {
namespace {

void SetPlaying(const Ref<AudioEmitter>& emitter, bool playing) {
    // An emitter already in the wanted state is left alone, so a repeated entry doesn't start the
    // running background again.
    if (!emitter || emitter->IsPlaying() == playing) {
        return;
    }
    if (playing) {
        emitter->Play();
    } else {
        emitter->Stop();
    }
}

}  // namespace

void ZoneAudioOverride::Describe(Fields& fields) {
    fields.Optional("mainBackground", _mainBackground);
    fields.Optional("zoneBackground", _zoneBackground);
    fields.Required("targetMask", _targetMask);
    fields.Optional("stopMainBackground", _stopMainBackground);
}

void ZoneAudioOverride::OnTriggerEnter(Collider& other) {
    if (_targetMask.Contains(other.Owner().Layer())) {
        SetInside(true);
    }
}

void ZoneAudioOverride::OnTriggerExit(Collider& other) {
    if (_targetMask.Contains(other.Owner().Layer())) {
        SetInside(false);
    }
}

void ZoneAudioOverride::SetInside(bool isInside) {
    // With the flag off, the main background is neither stopped on entry nor started on exit.
    if (_stopMainBackground) {
        SetPlaying(_mainBackground, !isInside);
    }
    SetPlaying(_zoneBackground, isInside);
}

}  // namespace nightlark
