/*
 * Creates a temporary coin image under the animation root and runs it through one sequence: pop,
 * settle, pause, fly, collapse. Start and target may sit anywhere on the canvas, so both are
 * converted through screen space into the root's anchored coordinates. The coin is destroyed when
 * the sequence completes or is killed, and only completion calls back to the caller.
 */
#include "ui/hub/money_fly_animation.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/world.h"

namespace nightlark {

void MoneyFlyAnimation::Describe(Fields& fields) {
    fields.Optional("animationRoot", _animationRoot);
    fields.Optional("target", _target);
    fields.Optional("moneySprite", _moneySprite);
    fields.Optional("moneyColor", _moneyColor);
    fields.Optional("startOffset", _startOffset);
    fields.Optional("targetOffset", _targetOffset);
    fields.Optional("imageSize", _imageSize);
    fields.Optional("startScale", _startScale);
    fields.Optional("pulseScale", _pulseScale);
    fields.Optional("normalScale", _normalScale);
    fields.Optional("collapseDuration", _collapseDuration);
    fields.Optional("pulseDuration", _pulseDuration);
    fields.Optional("pauseDuration", _pauseDuration);
    fields.Optional("flyDuration", _flyDuration);
    fields.Optional("flyEase", _flyEase);
}

void MoneyFlyAnimation::OnCreate() {
    if (!_animationRoot) {
        _animationRoot = Find<UiRect>();
    }
}

void MoneyFlyAnimation::Play(const UiRect* start, std::function<void()> onComplete) {
    // onComplete must hold a function even on this path, because calling an empty std::function
    // throws.
    if (!start || !_target || !_animationRoot || !_moneySprite) {
        onComplete();
        return;
    }
    UiRect& rect = CreateCoin();
    rect.SetAnchoredPosition(PlaceOf(*start) + _startOffset);
    Object& coin = rect.Owner();
    coin.SetLocalScale(Vec3(_startScale));

    // Shared by kill and completion. The Ref is checked first, so a second call, or a coin already
    // destroyed with its parent, does no harm.
    const auto destroyCoin = [flying = Ref(&coin)] {
        if (flying) {
            Destroy(*flying);
        }
    };
    // The steps run one after another; with the defaults they take 0.18 + 0.18 + 0.08 + 0.55 +
    // 0.12 = 1.11 s. The destination is worked out now, so the coin does not follow a target that
    // moves during the flight.
    Sequence(*this)
        .Append(TweenScale(coin, Vec3(_pulseScale), _pulseDuration).SetEase(Ease::OutBack))
        .Append(TweenScale(coin, Vec3(_normalScale), _pulseDuration).SetEase(Ease::InOutSine))
        .AppendInterval(_pauseDuration)
        .Append(TweenAnchoredPosition(rect, PlaceOf(*_target) + _targetOffset, _flyDuration)
                    .SetEase(_flyEase))
        .Append(TweenScale(coin, Vec3(0), _collapseDuration).SetEase(Ease::InBack))
        .OnUnscaledTime()
        .OnKill(destroyCoin)
        .OnComplete([destroyCoin, arrive = std::move(onComplete)] {
            destroyCoin();
            arrive();
        });
}

UiRect& MoneyFlyAnimation::CreateCoin() const {
    Object& coin = CreateObject("FlyingMoney", &_animationRoot->Owner());
    auto& image = coin.Add<Image>();
    image.SetSprite(_moneySprite);
    image.SetColor(_moneyColor);
    image.SetKeepsAspect(true);
    auto& rect = coin.Add<UiRect>();
    // Anchoring to the parent's centre is what PlaceOf assumes; other anchors would shift the
    // coin.
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSize(_imageSize);
    return rect;
}

Vec2 MoneyFlyAnimation::PlaceOf(const UiRect& rect) const {
    // Local points are measured from the root's pivot but the coin from its centre, so the gap
    // between the two is added. With pivot x 0 and width 800, local x 500 becomes 500 - 400 = 100
    // right of the centre.
    return _animationRoot->ScreenToLocal(rect.ScreenPosition()) +
           (_animationRoot->Pivot() - 0.5f) * _animationRoot->Size();
}

}  // namespace nightlark
