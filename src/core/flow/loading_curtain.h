// Covers the screen while a level loads, and swallows touches until it has faded.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"

namespace nightlark {

class LoadingCurtain final : public Component {
public:
    static constexpr float FadeDuration = 1.02f;  // seconds of game time from full to gone

    void Show();
    /// Fades out over about a second of game time.
    void Hide();
    Image* LoadBar() const { return _loadBar.Get(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Routine FadeIn();

    Ref<UiGroup> _curtain;
    Ref<Image> _loadBar;
    RoutineHandle _fadeRoutine;
};

}  // namespace nightlark
