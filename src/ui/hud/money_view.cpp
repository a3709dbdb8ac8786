/*
 * Prints the amount once when progress is loaded and again after each change.
 */
#include "ui/hud/money_view.h"

#include "core/progress/player_progress.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {

void MoneyView::Describe(Fields& fields) {
    fields.Optional("moneyText", _moneyText);
}

void MoneyView::LoadProgress(PlayerProgress& progress) {
    // Captures the label, not the view, and serves both uses.
    const auto show = [label = _moneyText](int money) { SetText(label, std::to_string(money)); };
    _moneyChanged = progress.MoneyChanged.Subscribe(show);
    show(progress.Money());
}

}  // namespace nightlark
