// What the level windows, their cards and the states that own them know of one another.
#pragma once

namespace nightlark {

class IAdsService;
class IMissionCompleteService;
class ITutorialService;
class LevelButton;
class LevelStaticData;

class ILevelSelectionHandler {
public:
    virtual ~ILevelSelectionHandler() = default;
    virtual void LoadLevel(const LevelStaticData& level) = 0;
};

class ILevelController {
public:
    virtual ~ILevelController() = default;
    virtual void Construct(ILevelSelectionHandler& levelSelectionHandler,
                           IMissionCompleteService& missionCompleteService,
                           ITutorialService& tutorialService, IAdsService& adsService) = 0;
    virtual void SelectLevel(LevelButton& button, const LevelStaticData& level) = 0;
};

}  // namespace nightlark
