// Relays the frame and the application's pauses to code that is not a component.
#pragma once

#include "vestory_master/utilities/host_object.h"

namespace nightlark::vestory {

class AppEvents final : public Component {
public:
    Event<bool> Paused;
    Event<bool> FocusChanged;
    /// Once a frame, with the step of game time.
    Event<float> Updated;

    static AppEvents& Instance() { return EnsureHost<AppEvents>("VestoryMasterAppEvents"); }

private:
    void Update() override { Updated.Raise(Time::Delta()); }
    void OnPause(bool paused) override { Paused.Raise(paused); }
    void OnFocus(bool hasFocus) override { FocusChanged.Raise(hasFocus); }
};

}  // namespace nightlark::vestory
