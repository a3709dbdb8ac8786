/*
 * Runs the jam that a derived trap defines in JamRoutine, and gives it the flicker to play first.
 */
#include "security/traps/jammable_trap.h"

#include "core/static_data/special_item_static_data.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

Seconds Between(float shortest, float longest) {
    return {GameRandom().Range(shortest, longest)};
}

}  // namespace

void JammableTrap::Describe(Fields& fields) {
    TrapBase::Describe(fields);
    fields.Optional("outline", _outline);
    fields.Optional("glitchBlinkCount", _glitchBlinkCount);
    fields.Optional("turnOffSound", _turnOffSound);
}

void JammableTrap::Jam(float duration) {
    // Left running, the older routine would wake up and end the new jam too early.
    _jamRoutine.Stop();
    _jamRoutine = StartRoutine(JamRoutine(duration));
}

bool JammableTrap::CanUse(const SpecialItemStaticData* item) const {
    return item && item->Type() == SpecialItemType::CameraJammer;
}

Routine JammableTrap::Flicker(std::function<void(bool)> setOn) const {
    // With 5 blinks the flicker waits 0.32 to 1.23 seconds in all: five times 0.05 to 0.2, then
    // 0.07 to 0.23.
    for (int blink = 0; blink < _glitchBlinkCount; ++blink) {
        setOn(false);
        co_await Between(0.03f, 0.12f);
        setOn(true);
        co_await Between(0.02f, 0.08f);
    }
    setOn(false);
    co_await Between(0.05f, 0.18f);
    setOn(true);
    co_await Between(0.02f, 0.05f);
    setOn(false);
}

}  // namespace nightlark
