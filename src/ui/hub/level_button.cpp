/*
 * Fills a map card from a level's static data and passes taps on to the hub controller. Construct
 * stores the level first, because the card's texts, the lock state and the tutorial marker are all
 * read from it. A tap on an unlocked card is reported as an event and then selects the level; the
 * selected look is changed only through SetSelected.
 */
#include "ui/hub/level_button.h"

#include "core/flow/level_controller.h"
#include "core/static_data/level_static_data.h"
#include "monetization/event_sender.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {

void LevelButton::Describe(Fields& fields) {
    fields.Optional("label", _label);
    fields.Optional("lockCause", _lockCause);
    fields.Optional("lootValue", _lootValue);
    fields.Optional("difficulity", _difficulity);
    fields.Optional("guards", _guards);
    fields.Optional("icon", _icon);
    fields.Optional("selectedView", _selectedView);
    fields.Optional("lockView", _lockView);
    fields.Optional("tutorialHighlightTarget", _tutorialHighlightTarget);
    fields.Optional("tutorialTargetRect", _tutorialTargetRect);
}

void LevelButton::Construct(const LevelStaticData& level, ILevelController& hubController) {
    // Only the address is kept, so the level data must outlive the card.
    _level = &level;
    _hubController = &hubController;
    auto& button = Require<MobileButton>();
    Listen(button.PointerUp, [this] { OnTapped(); });
    FillCard();
    button.SetInteractable(!level.IsLock);
    SetUpTutorialMarker();
    // A new card starts unselected, whatever state its view was saved in.
    SetSelected(false);
}

void LevelButton::SetSelected(bool selected) {
    SetActive(_selectedView, selected);
}

bool LevelButton::IsLocked() const {
    // Also false before Construct, when there is no level to ask.
    return _level && _level->IsLock;
}

void LevelButton::FillCard() {
    // Scripts tap a card by this name.
    Owner().SetName(_level->LevelKey + "Card");
    SetText(_label, _level->LevelName);
    SetSprite(_icon, _level->LevelIcon);
    SetText(_lockCause, _level->LockCause);
    SetText(_lootValue, "Loot Value: " + _level->LootValue);
    SetText(_difficulity, fmt::format("Difficulty: {0}", EnumName(_level->Difficulty)));
    SetText(_guards, fmt::format("Guards: {0}", _level->GuardsCound()));
    // The lock view follows the same flag that turns off the button in Construct and stops taps in
    // OnTapped.
    SetActive(_lockView, _level->IsLock);
}

void LevelButton::SetUpTutorialMarker() {
    if (!_tutorialHighlightTarget) {
        return;
    }
    // A level without a key switches the marker off, so that a highlight set up on the shared card
    // layout does not show for it.
    if (_level->TutorialHighlightKey() == TutorialHighlightKey::None) {
        _tutorialHighlightTarget->DisableHighlight();
        return;
    }
    // The highlight frames the assigned rectangle, or the card's own when none is assigned.
    _tutorialHighlightTarget->Construct(
        TutorialStep::SelectLevelCard, _level->TutorialHighlightKey(),
        _tutorialTargetRect ? _tutorialTargetRect.Get() : Find<UiRect>());
}

void LevelButton::OnTapped() {
    // Tested here as well as through the button's interactable flag, so a locked level is not
    // selected even if the tap event still arrives.
    if (IsLocked()) {
        return;
    }
    // The event sender is optional: without one the level is still selected.
    if (auto* events = EventSender::Instance()) {
        events->ReportLevelSelected(_level->LevelKey);
    }
    if (_hubController) {
        _hubController->SelectLevel(*this, *_level);
    }
}

}  // namespace nightlark
