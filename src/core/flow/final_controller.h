// The window at the van: it shows the haul, and its start button ends the mission.
#pragma once

#include "core/flow/level_controller.h"
#include "engine/audio/audio_emitter.h"
#include "engine/canvas/text.h"
#include "ui/kit/base_window.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class VanLootZone;

class FinalController final : public BaseWindow, public ILevelController {
public:
    void Construct(ILevelSelectionHandler& levelSelectionHandler,
                   IMissionCompleteService& missionCompleteService,
                   ITutorialService& tutorialService, IAdsService& adsService) override;

    void Open() override;
    void SelectLevel(LevelButton& /*button*/, const LevelStaticData& /*level*/) override {}
    /// Only the first call counts.
    void StartSelectedLevel();

    void Describe(Fields& fields) override;

private:
    void Start() override { FindVan(); }
    void FindVan();

    Ref<MobileButton> _startButton;
    Ref<MobileButton> _closeButton;
    Ref<Text> _collectedItemText;
    Ref<Text> _totalText;
    Ref<AudioEmitter> _emitter;

    Ref<VanLootZone> _vanLootZone;
    IMissionCompleteService* _missionCompleteService = nullptr;
    bool _hasCompleted = false;
};

}  // namespace nightlark
