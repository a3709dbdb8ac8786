/*
 * Holds the vetoes on an action together with the last verdict. `IsActionAllowed` works the
 * verdict out afresh and raises no event, while adding a veto, or removing the last one, raises
 * `onForbid` or `onAllow` when that flips it. `Raise` goes by the stored verdict and does not ask
 * the judges again.
 */
#include "player/body/game_action.h"

#include <algorithm>

namespace nightlark {

bool GameAction::IsActionAllowed(const Referent* data) {
    ForgetDeadForbidders();
    bool forbidded = _forbidders.empty() && _defaultForbidded;
    // The loop walks a copy, so a judge may add or remove forbidders while it answers.
    for (const Ref<Referent>& forbidder : std::vector(_forbidders)) {
        auto* judge = dynamic_cast<IForbidder*>(forbidder.Get());
        if (!judge || !judge->IsAllowed(data)) {
            forbidded = true;
        }
    }
    _forbidded = forbidded;
    return !forbidded;
}

void GameAction::AddForbidder(Referent* forbidder) {
    ForgetDeadForbidders();
    if (!forbidder || std::ranges::count(_forbidders, forbidder, &Ref<Referent>::Get) > 0) {
        return;
    }
    _forbidders.emplace_back(forbidder);
    if (!std::exchange(_forbidded, true)) {
        onForbid.Raise();
    }
}

void GameAction::RemoveForbidder(const Referent* forbidder) {
    ForgetDeadForbidders();
    std::erase(_forbidders, forbidder);
    if (_forbidders.empty() && std::exchange(_forbidded, false)) {
        onAllow.Raise();
    }
}

void GameAction::Raise() {
    if (!_forbidded) {
        action.Raise();
        Reset();
    }
}

void GameAction::ForgetDeadForbidders() {
    std::erase_if(_forbidders, [](const Ref<Referent>& forbidder) { return !forbidder; });
}

}  // namespace nightlark
