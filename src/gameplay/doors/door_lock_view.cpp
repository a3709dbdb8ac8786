/*
 * Shows, hides and drops up to two padlocks, skipping a side that has no object. A padlock's pose
 * is recorded before it is first touched, and SetLocked(true) puts it back there after a drop.
 * Each padlock owns one tween sequence, killed before another replaces it and when the component
 * is destroyed.
 */
#include "gameplay/doors/door_lock_view.h"

namespace nightlark {

void DoorLockView::Describe(Fields& fields) {
    fields.Optional("frontLock", _padlocks[0].object);
    fields.Optional("backLock", _padlocks[1].object);
    fields.Optional("shakeDuration", _shakeDuration);
    fields.Optional("shakeStrength", _shakeStrength);
    fields.Optional("shakeVibrato", _shakeVibrato);
    fields.Optional("fallDistance", _fallDistance);
    fields.Optional("fallDuration", _fallDuration);
    fields.Optional("fallEase", _fallEase);
    fields.Optional("scaleOutDuration", _scaleOutDuration);
    fields.Optional("scaleOutEase", _scaleOutEase);
}

void DoorLockView::SetLocked(bool locked) {
    RememberPoses();
    for (Padlock& padlock : _padlocks) {
        if (!padlock.object) {
            continue;
        }
        padlock.object->SetActive(locked);
        if (locked) {
            // A running drop has to be killed before the pose is restored, or it would go on
            // moving the padlock and hide it at its end.
            padlock.sequence.Kill();
            padlock.object->SetLocalPosition(padlock.defaultLocalPosition);
            padlock.object->SetLocalScale(padlock.defaultLocalScale);
        }
    }
}

void DoorLockView::PlayUnlockAnimation() {
    RememberPoses();
    for (Padlock& padlock : _padlocks) {
        if (padlock.object) {
            padlock.sequence.Kill();
            padlock.object->SetActive(true);
            padlock.sequence = Drop(*padlock.object);
        }
    }
}

void DoorLockView::OnDestroy() {
    for (Padlock& padlock : _padlocks) {
        padlock.sequence.Kill();
    }
}

void DoorLockView::RememberPoses() {
    for (Padlock& padlock : _padlocks) {
        // A zero scale marks the pose as not yet recorded. Once it is recorded, the shrunken scale
        // of a dropped padlock cannot overwrite it.
        if (padlock.object && padlock.defaultLocalScale == Vec3(0)) {
            padlock.defaultLocalPosition = padlock.object->LocalPosition();
            padlock.defaultLocalScale = padlock.object->LocalScale();
        }
    }
}

Tween DoorLockView::Drop(Object& padlock) const {
    // The target is measured from the current height: from y 1.2, the default distance of 0.45
    // leads to 0.75. With the default times the shake ends at 0.25 s and the fall at 0.6 s.
    const float floor = padlock.LocalPosition().y - _fallDistance;
    return Sequence(padlock)
        .Append(TweenShakePosition(padlock, {_shakeDuration, Vec3(_shakeStrength), _shakeVibrato}))
        .Append(TweenLocalY(padlock, floor, _fallDuration).SetEase(_fallEase))
        .Join(TweenScale(padlock, Vec3(0), _scaleOutDuration).SetEase(_scaleOutEase))
        .OnComplete([&padlock] { padlock.SetActive(false); });
}

}  // namespace nightlark
