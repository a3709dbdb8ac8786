// Freezes a scroll area during some steps.
#pragma once

#include "engine/canvas/scroll_area.h"
#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialScrollAreaBlocker final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    // The defaults are the frozen state, which `Refresh` applies as `Settings()`.
    struct Settings {
        bool horizontal = false;
        bool vertical = false;
        bool inertia = false;
    };

    void OnCreate() override;
    // Keeps a freeze from outlasting the component's enabled time.
    void OnDisable() override { Apply(_initial); }
    void Refresh(const ITutorialService& tutorial) override;

    void Apply(Settings settings);

    Ref<ScrollArea> _scrollArea;
    TutorialStepRule _rule;
    // Filled in `OnCreate`, before which it equals the frozen state.
    Settings _initial;
};

}  // namespace nightlark
