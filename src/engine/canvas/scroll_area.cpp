/*
 * Moves the content with the finger, then lets it coast and spring back. A drag changes the offset
 * at once and adds to a sum, which the late update turns into a velocity while the finger is down.
 * After the release the same update applies that velocity instead. The offset may lie outside the
 * range for a while, and the content is always placed from it.
 */
#include "engine/canvas/scroll_area.h"

#include "engine/canvas/canvas.h"

namespace nightlark {
namespace {

constexpr float Friction = 3.5f;        // the rate at which coasting dies away, per second
constexpr float SpringRate = 14;        // likewise for being pulled past an end
constexpr float VelocityRate = 25;      // how quickly the velocity follows the finger
constexpr float RestingSpeed = 8;       // units a second
constexpr float OverscrollGive = 0.3f;  // how much of a drag past an end is followed
constexpr float ShortestThumb = 0.1f;

}  // namespace

void ScrollArea::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields.Optional("thumb", _thumb);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("vertical", _vertical);
    fields.Optional("inertia", _inertia);
}

void ScrollArea::OnBuilt() {
    _home = _content->AnchoredPosition();
    UiRect::Of(Owner());
}

Vec2 ScrollArea::Range() const {
    // Content smaller than the area gives 0, not a negative range.
    return glm::max(_content->Size() - Require<UiRect>().Size(), 0.0f);
}

void ScrollArea::SetHorizontalPosition(float position) {
    _offset.x = Clamp01(position) * Range().x;
    _velocity.x = 0;
    PlaceContent();
}

void ScrollArea::OnPointerDown(const PointerEvent& /*event*/) {
    _isHeld = true;
    StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const Vec2 range = Range();
    // The offset grows right and down while pointer positions grow right and up, so only x changes
    // sign. A zero switches the axis off.
    const Vec2 axes{_horizontal ? -1 : 0, _vertical ? 1 : 0};
    const Vec2 wanted = event.delta * axes / Canvas::ScaleFactor();
    // Within the ends the content sticks to the finger; beyond them it gives only a little.
    const Vec2 inside = glm::clamp(_offset, Vec2(), range);
    // The give is undone before the new movement is added, or it would damp the same overscroll
    // again at each event. With a range of 100, an offset of 106 and 10 more wanted, the free
    // position is 130 and the new offset 109.
    const Vec2 free = inside + (_offset - inside) / OverscrollGive + wanted;
    const Vec2 held = glm::clamp(free, Vec2(), range);
    _dragged += Lerp(held, free, OverscrollGive) - _offset;
    _offset = Lerp(held, free, OverscrollGive);
}

void ScrollArea::LateUpdate() {
    const float step = Time::UnscaledDelta();
    // Clearing the sum lets the velocity fall while a finger rests, so a release after a pause
    // does not fling the content.
    const Vec2 dragged = std::exchange(_dragged, Vec2());
    if (_isHeld && step > 0) {
        // A step of 0.02 seconds moves the velocity halfway to that of the finger.
        _velocity = Lerp(_velocity, dragged / step, Clamp01(step * VelocityRate));
    } else if (_offset != Vec2() || _velocity != Vec2()) {
        const Vec2 range = Range();
        Coast(0, range.x, step);
        Coast(1, range.y, step);
    }
    PlaceContent();
}

void ScrollArea::Coast(int axis, float range, float step) {
    float& offset = _offset[axis];
    float& velocity = _velocity[axis];
    // Only the velocity stops here; the pull back to an end still runs.
    if (!_inertia || std::abs(velocity) < RestingSpeed) {
        velocity = 0;
    }
    offset += velocity * step;
    const float end = std::clamp(offset, 0.0f, range);
    // The exponential makes the return independent of the frame rate. With a range of 100, an
    // offset of 110 at rest comes to about 105 after 0.05 seconds.
    const float beyond = (offset - end) * std::exp(-SpringRate * step);
    velocity *= std::exp(-(offset == end ? Friction : 2 * SpringRate) * step);
    offset = std::abs(beyond) < 0.1f ? end : end + beyond;
}

void ScrollArea::PlaceContent() {
    _content->SetAnchoredPosition(_home + Vec2(-_offset.x, _offset.y));
    if (!_thumb) {
        return;
    }
    const float range = Range().y;
    _thumb->Owner().SetActive(range > 0);
    if (range > 0) {
        // The share of the content that is in view. For a length of 500 and a range of 200 it is
        // 0.6, and at an offset of 100 the thumb spans 0.2 to 0.8.
        const float share = std::max(1 - range / _content->Length(1), ShortestThumb);
        const float top = 1 - (1 - share) * Clamp01(_offset.y / range);
        _thumb->SetAnchors({_thumb->AnchorMin().x, top - share}, {_thumb->AnchorMax().x, top});
    }
}

}  // namespace nightlark
