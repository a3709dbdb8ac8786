// Leads a new player through the tutorial's steps, and saves how far they have come.
#pragma once

#include <set>

#include "core/services/service.h"
#include "engine/base/event.h"
#include "ui/tutorial/tutorial_step.h"

namespace nightlark {

class IObjectiveTextService;
class ISaveLoadService;
class PlayerProgress;

class ITutorialService : public IService {
public:
    Event<TutorialStep> StepChanged;
    Event<TutorialEventType> EventReported;

    /// Stays at `Movement` when the tutorial was completed in an earlier run.
    virtual TutorialStep CurrentStep() const = 0;
    virtual bool IsCompleted() const = 0;
    /// Since start-up; it is not saved.
    virtual bool HasReported(TutorialEventType event) const = 0;
    virtual void Initialize(PlayerProgress* progress) = 0;
    /// Ignored before `Initialize` and after completion.
    virtual void Report(TutorialEventType event) = 0;
};

/// For components that are not handed the service. Does nothing when none is registered.
void ReportToTutorial(TutorialEventType event);

class TutorialService final : public ITutorialService {
public:
    TutorialService(IObjectiveTextService& objectiveTextService, ISaveLoadService& saveLoadService)
        : _objectiveTextService(objectiveTextService), _saveLoadService(saveLoadService) {}

    TutorialStep CurrentStep() const override { return _currentStep; }
    bool IsCompleted() const override { return _isCompleted; }
    bool HasReported(TutorialEventType event) const override {
        return _reportedEvents.contains(event);
    }
    void Initialize(PlayerProgress* progress) override;
    void Report(TutorialEventType event) override;

private:
    bool CompletesCurrentStep(TutorialEventType event) const;
    void MoveToNextStep();
    void AnnounceStep();
    void SaveStep();
    void Complete();

    IObjectiveTextService& _objectiveTextService;
    ISaveLoadService& _saveLoadService;
    std::set<TutorialEventType> _reportedEvents;
    PlayerProgress* _progress = nullptr;
    TutorialStep _currentStep = TutorialStep::Movement;
    bool _isCompleted = false;
    bool _isInitialized = false;
};

}  // namespace nightlark
