/*
 * Runs the hub's map window, from choosing a level card to starting that level. Construct must
 * come before Open and SelectLevel, because both report to the tutorial service it stores.
 * SelectLevel remembers the card and its level, and StartSelectedLevel passes that level to the
 * selection handler.
 */
#include "core/flow/hub_controller.h"

#include "core/static_data/level_static_data.h"
#include "monetization/ads_service.h"
#include "monetization/event_sender.h"
#include "ui/hub/level_button.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void HubController::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("buttonContainer", _buttonContainer);
    fields.Required("startButton", _startButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("scrollArea", _scrollArea);
    fields.Required("emitter", _emitter);
    fields.Optional("scrollDuration", _scrollDuration);
}

void HubController::Construct(ILevelSelectionHandler& levelSelectionHandler,
                              IMissionCompleteService& /*missionCompleteService*/,
                              ITutorialService& tutorialService, IAdsService& adsService) {
    _levelSelectionHandler = &levelSelectionHandler;
    _tutorialService = &tutorialService;
    _adsService = &adsService;
    Listen(_startButton->PointerUp, [this] { StartSelectedLevel(); });
    Listen(_closeButton->PointerUp, [this] { CloseAfterInterstitial(); });
}

void HubController::Open() {
    BaseWindow::Open();
    _tutorialService->Report(TutorialEventType::MapOpened);
    // A sweep left over from an earlier opening is stopped, or two tweens would set the position
    // at once.
    _scrollTween.Kill();
    _scrollArea->SetHorizontalPosition(1);
    // The sweep starts fast and slows down. With a duration of 0.75 s, after 0.375 s it has
    // covered 1 - 0.5^3 = 0.875 of the way, so the position is 0.125.
    _scrollTween = TweenValue(*_scrollArea, 1, 0, _scrollDuration, [this](float position) {
                       _scrollArea->SetHorizontalPosition(position);
                   }).SetEase(Ease::OutCubic);
}

void HubController::SelectLevel(LevelButton& button, const LevelStaticData& level) {
    // Empty at the first choice. The old card is switched off before the new one is switched on,
    // so choosing the same card twice leaves it selected.
    if (_selectedButton) {
        _selectedButton->SetSelected(false);
    }
    _selectedButton = &button;
    _selectedLevel = &level;
    button.SetSelected(true);
    _tutorialService->Report(TutorialEventType::LevelCardSelected);
}

void HubController::StartSelectedLevel() {
    // Nothing is selected when HubState found no unlocked level. The click then makes no sound and
    // no report.
    if (!_selectedLevel) {
        return;
    }
    _tutorialService->Report(TutorialEventType::StartLevelClicked);
    _emitter->Play();
    if (auto* events = EventSender::Instance()) {
        events->ReportLevelStartClicked(_selectedLevel->LevelKey);
    }
    _levelSelectionHandler->LoadLevel(*_selectedLevel);
}

void HubController::CloseAfterInterstitial() {
    // The window closes whatever result the callback brings. It is held as a Ref and tested,
    // because it may be gone by the time the ad is over.
    _adsService->ShowTriggerInterstitial(AdPlacement::WindowClosed, [window = Ref(this)](bool) {
        if (window) {
            window->Close();
        }
    });
}

}  // namespace nightlark
