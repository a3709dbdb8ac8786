// One level's card on the hub's map. A tap selects the level.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"

namespace nightlark {

class ILevelController;
class LevelStaticData;

/// Needs a `MobileButton` on its object.
class LevelButton final : public Component {
public:
    void Construct(const LevelStaticData& level, ILevelController& hubController);
    void SetSelected(bool selected);
    bool IsLocked() const;

    void Describe(Fields& fields) override;

private:
    void FillCard();
    void SetUpTutorialMarker();
    void OnTapped();

    Ref<Text> _label;
    Ref<Text> _lockCause;
    Ref<Text> _lootValue;
    Ref<Text> _difficulity;
    Ref<Text> _guards;
    Ref<Image> _icon;
    Ref<Object> _selectedView;
    Ref<Object> _lockView;
    Ref<TutorialStepHighlightTarget> _tutorialHighlightTarget;
    Ref<UiRect> _tutorialTargetRect;
    const LevelStaticData* _level = nullptr;
    Ref<ILevelController> _hubController;
};

}  // namespace nightlark
