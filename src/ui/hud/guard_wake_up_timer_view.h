// The countdown until the first sleeping guard wakes.
#pragma once

#include "engine/canvas/text.h"

namespace nightlark {

class IGuardSleepTimerService;

class GuardWakeUpTimerView final : public Component {
public:
    void Construct(IGuardSleepTimerService& sleepTimerService);

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;

    void ShowTime(float remaining);
    // Without a root the component's own object is switched off. The subscriptions must outlast
    // that to show it again, so they end in `OnDestroy`, not on disabling.
    void SetShown(bool shown) { (_root ? *_root : Owner()).SetActive(shown); }

    Ref<Object> _root;
    Ref<Text> _timerText;
    Subscription _timerChanged;
    Subscription _timerHidden;
};

}  // namespace nightlark
