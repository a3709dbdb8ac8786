// Tweens of interface components. The component is the target, as `KillTweens` knows it.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace nightlark {

Tween TweenFade(UiGroup& group, float alpha, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color goal, float duration);
Tween TweenFill(Image& image, float amount, float duration);
Tween TweenAnchoredPosition(UiRect& rect, Vec2 goal, float duration);
Tween TweenAnchoredY(UiRect& rect, float goal, float duration);
Tween TweenShakeAnchoredPosition(UiRect& rect, Shake shake);

}  // namespace nightlark
