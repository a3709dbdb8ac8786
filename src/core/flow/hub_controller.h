// The hub's map: a row of level cards and a start button.
#pragma once

#include "core/flow/level_controller.h"
#include "engine/audio/audio_emitter.h"
#include "engine/canvas/scroll_area.h"
#include "ui/kit/base_window.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class HubController final : public BaseWindow, public ILevelController {
public:
    void Construct(ILevelSelectionHandler& levelSelectionHandler,
                   IMissionCompleteService& missionCompleteService,
                   ITutorialService& tutorialService, IAdsService& adsService) override;

    // HubState creates the level cards under this object.
    Object* ButtonContainer() const { return _buttonContainer.Get(); }
    /// The cards sweep in from the right end.
    void Open() override;
    void SelectLevel(LevelButton& button, const LevelStaticData& level) override;
    void StartSelectedLevel();

    void Describe(Fields& fields) override;

private:
    void CloseAfterInterstitial();

    // The references down to the emitter are filled through Describe, which marks them as
    // required, so the code uses them without a test.
    Ref<Object> _buttonContainer;
    Ref<MobileButton> _startButton;
    Ref<MobileButton> _closeButton;
    Ref<ScrollArea> _scrollArea;
    Ref<AudioEmitter> _emitter;
    float _scrollDuration = 0.75f;  // seconds

    // Kept so that Open can stop a sweep that is still running.
    Tween _scrollTween;
    // This and the two services below are not owned. They are null until Construct.
    ILevelSelectionHandler* _levelSelectionHandler = nullptr;
    ITutorialService* _tutorialService = nullptr;
    IAdsService* _adsService = nullptr;
    // Null until a card is selected. SelectLevel changes it together with _selectedButton, so the
    // two stay in step.
    const LevelStaticData* _selectedLevel = nullptr;
    Ref<LevelButton> _selectedButton;
};

}  // namespace nightlark
