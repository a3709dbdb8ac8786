/*
 * Prepares two emitters on creation, so that the pointer handlers can play them unchecked.
 */
#include "ui/sound/button_sound.h"

namespace nightlark {
namespace {

constexpr std::string_view PositiveDownPath = "event:/Nightlark/UI/UI_Button_Positive_UP";

}  // namespace

void ButtonSound::OnCreate() {
    std::vector<AudioEmitter*> emitters = Owner().FindAll<AudioEmitter>();
    // With one emitter present, one is added for the release; with three, the third is left alone.
    while (emitters.size() < 2) {
        emitters.push_back(&Owner().Add<AudioEmitter>());
    }
    _downEmitter = emitters[0];
    _upEmitter = emitters[1];
    _downEmitter->SetSound(SoundRef::AtPath(PositiveDownPath));
}

}  // namespace nightlark
