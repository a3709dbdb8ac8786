// What the laser and the security camera share: the jammer can target them, and they flicker out.
#pragma once

#include <functional>

#include "engine/audio/sound_ref.h"
#include "gameplay/interaction/focus_outline.h"
#include "gameplay/interaction/interactable.h"
#include "gameplay/tools/effects.h"
#include "security/traps/trap_base.h"

namespace nightlark {

class JammableTrap : public TrapBase, public IJammable, public ISpecialItemTarget {
public:
    void Describe(Fields& fields) override;

    /// A jam during a jam starts over from the flicker.
    void Jam(float duration) override;

    bool CanUse(const SpecialItemStaticData* item) const override;
    void EnableForSpecialItem(const SpecialItemStaticData* /*item*/) override {
        _outline.Show(true);
    }
    void DisableForSpecialItem() override { _outline.Show(false); }

protected:
    void OnCreate() override { AdoptOwnEmitter(); }

    virtual Routine JamRoutine(float duration) = 0;
    /// Switches something off and on like a failing device, and leaves it off.
    Routine Flicker(std::function<void(bool)> setOn) const;
    void PlayTurnOffSound() const { PlayAttached(_turnOffSound, Owner()); }

private:
    FocusOutline _outline;
    int _glitchBlinkCount = 5;
    SoundRef _turnOffSound;
    RoutineHandle _jamRoutine;
};

}  // namespace nightlark
