// Keeps the overlay on the current step's first available marker, and hidden while there is none.
#pragma once

#include "ui/tutorial/highlight/tutorial_cutout_overlay.h"
#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialHighlightController final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void Refresh(const ITutorialService& tutorial) override;

    Ref<TutorialCutoutOverlay> _cutoutOverlay;
};

}  // namespace nightlark
