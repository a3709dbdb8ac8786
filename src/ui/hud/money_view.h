// The player's money, as the HUD shows it in the hub.
#pragma once

#include "core/progress/saved_progress.h"
#include "engine/canvas/text.h"

namespace nightlark {

class MoneyView final : public Component, public ISavedProgressReader {
public:
    void LoadProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override { _moneyChanged.Cancel(); }

    Ref<Text> _moneyText;
    Subscription _moneyChanged;
};

}  // namespace nightlark
