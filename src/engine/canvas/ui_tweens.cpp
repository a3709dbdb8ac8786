/*
 * Builds tweens for interface components by pairing a getter and a setter of the component with a
 * goal and a duration. The closures keep a reference to the component, so it has to outlive the
 * last step of its tween.
 */
#include "engine/canvas/ui_tweens.h"

namespace nightlark {
namespace {

// T is deduced from the getter, the setter and the goal together, so all three must agree on the
// exact type.
template <class Target, class T>
Tween TweenMember(Target& target, T (Target::*get)() const, void (Target::*set)(T), T goal,
                  float duration) {
    return TweenProperty(
        target, [&target, get] { return (target.*get)(); },
        [&target, set](T value) { (target.*set)(value); }, goal, duration);
}

}  // namespace

Tween TweenFade(UiGroup& group, float alpha, float duration) {
    return TweenMember(group, &UiGroup::Alpha, &UiGroup::SetAlpha, alpha, duration);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return TweenMember(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween TweenColor(Graphic& graphic, Color goal, float duration) {
    return TweenMember(graphic, &Graphic::Color, &Graphic::SetColor, goal, duration);
}

Tween TweenFill(Image& image, float amount, float duration) {
    return TweenMember(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween TweenAnchoredPosition(UiRect& rect, Vec2 goal, float duration) {
    return TweenMember(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, goal,
                       duration);
}

Tween TweenAnchoredY(UiRect& rect, float goal, float duration) {
    return TweenProperty(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) {
            // X is read again at each step, so whatever else moves the rectangle sideways
            // meanwhile is kept.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        },
        goal, duration);
}

Tween TweenShakeAnchoredPosition(UiRect& rect, Shake shake) {
    // The shake works on three components, so the position goes in with a Z of 0 and its Z is
    // dropped on the way back.
    return TweenShake(
        rect, [&rect] { return Vec3(rect.AnchoredPosition(), 0); },
        [&rect](Vec3 position) { rect.SetAnchoredPosition(position); }, shake);
}

}  // namespace nightlark
