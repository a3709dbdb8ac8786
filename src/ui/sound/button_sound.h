// The press and release sounds of a button.
#pragma once

#include "engine/audio/audio_emitter.h"
#include "engine/canvas/pointer.h"

namespace nightlark {

/// It uses the first two emitters on its object, and adds those that are missing. The first always
/// plays the standard press; the second keeps its own sound for the release.
class ButtonSound final : public Component, public IPointerHandler {
private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { _downEmitter->Play(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { _upEmitter->Play(); }

    Ref<AudioEmitter> _downEmitter;
    Ref<AudioEmitter> _upEmitter;
};

}  // namespace nightlark
