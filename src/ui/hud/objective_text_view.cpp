/*
 * Follows the objective text service while enabled and plays two separate animations for each text
 * shown. One empties the fill image, swaps the words and fills it again; the other lifts and spins
 * the icon, then drops it. On enabling, the view subscribes and then reads the service's current
 * state, so a text set while it was disabled still appears.
 */
#include "ui/hud/objective_text_view.h"

#include "core/services/service_locator.h"
#include "engine/canvas/ui_tweens.h"
#include "ui/kit/optional_parts.h"
#include "ui/tutorial/objective_text_service.h"

namespace nightlark {

void ObjectiveTextView::Describe(Fields& fields) {
    fields.Optional("root", _root);
    fields.Required("text", _text);
    fields.Optional("fillImage", _fillImage);
    fields.Optional("fillOutDuration", _fillOutDuration);
    fields.Optional("fillInDuration", _fillInDuration);
    fields.Optional("fillOutEase", _fillOutEase);
    fields.Optional("fillInEase", _fillInEase);
    fields.Optional("icon", _icon);
    fields.Optional("iconJumpHeight", _iconJumpHeight);
    fields.Optional("iconJumpDuration", _iconJumpDuration);
    fields.Optional("iconSpinCount", _iconSpinCount);
    fields.Optional("iconSpinDuration", _iconSpinDuration);
    fields.Optional("iconJumpEase", _iconJumpEase);
    fields.Optional("iconReturnEase", _iconReturnEase);
    fields.Optional("iconSpinEase", _iconSpinEase);
}

void ObjectiveTextView::OnCreate() {
    if (!_root) {
        _root = &Owner();
    }
    // Taken once, before any jump, as the pose that `RestoreIcon` goes back to.
    if (_icon) {
        _iconIdlePosition = _icon->AnchoredPosition();
        _iconIdleRotation = _icon->Owner().LocalRotation();
    }
    if (_fillImage) {
        _fillImage->SetFillAmount(1);
    }
}

void ObjectiveTextView::OnEnable() {
    auto* service = ServiceLocator::Container().Single<IObjectiveTextService>();
    // With no service the banner stays as the template left it, neither shown nor hidden here.
    if (!service) {
        return;
    }
    ListenWhileEnabled(service->TextChanged, [this](const std::string& text) { Show(text); });
    ListenWhileEnabled(service->TextHidden, [this] { Hide(); });
    if (service->HasText()) {
        Show(service->CurrentText());
    } else {
        Hide();
    }
}

void ObjectiveTextView::Show(const std::string& text) {
    SetActive(_root, true);
    PlayTextAnimation(text);
    PlayIconAnimation();
}

void ObjectiveTextView::Hide() {
    StopAnimations();
    SetActive(_root, false);
}

void ObjectiveTextView::PlayTextAnimation(const std::string& text) {
    // Drops the old sequence with its pending callback, so that an earlier text cannot replace a
    // newer one.
    _textSequence.Kill();
    if (!_fillImage) {
        SetText(_text, text);
        return;
    }
    // The callback keeps its own copy of the text, since the reference may be gone when it runs.
    // With the default durations the words change after 0.15 s and the wipe ends after 0.4 s.
    _textSequence = Sequence(*this)
                        .Append(TweenFill(*_fillImage, 0, _fillOutDuration).SetEase(_fillOutEase))
                        .AppendCallback([this, text] { SetText(_text, text); })
                        .Append(TweenFill(*_fillImage, 1, _fillInDuration).SetEase(_fillInEase));
}

void ObjectiveTextView::PlayIconAnimation() {
    if (!_icon) {
        return;
    }
    _iconSequence.Kill();
    // A jump cut short would otherwise hand its tilt and height to the next one.
    RestoreIcon();
    const float idleY = _iconIdlePosition.y;
    // Whole turns bring the icon back to its starting angle: 2 gives 720 degrees, and a count
    // below 1 still gives 360.
    const Vec3 spin{0, 0, 360 * std::max(1, _iconSpinCount)};
    _iconSequence =
        Sequence(*this)
            .Append(TweenAnchoredY(*_icon, idleY + _iconJumpHeight, _iconJumpDuration)
                        .SetEase(_iconJumpEase))
            .Join(TweenTurn(_icon->Owner(), spin, Axes::Local, _iconSpinDuration)
                      .SetEase(_iconSpinEase))
            .Append(TweenAnchoredY(*_icon, idleY, _iconJumpDuration).SetEase(_iconReturnEase))
            .OnComplete([this] { RestoreIcon(); });
}

void ObjectiveTextView::StopAnimations() {
    _textSequence.Kill();
    _iconSequence.Kill();
    RestoreIcon();
}

void ObjectiveTextView::RestoreIcon() {
    if (_icon) {
        _icon->SetAnchoredPosition(_iconIdlePosition);
        _icon->Owner().SetLocalRotation(_iconIdleRotation);
    }
}

}  // namespace nightlark
