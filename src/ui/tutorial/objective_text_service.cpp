/*
 * Updates the stored text before raising the matching event, so a listener that asks back finds
 * the new state.
 */
#include "ui/tutorial/objective_text_service.h"

namespace nightlark {

void ObjectiveTextService::Show(const std::string& text) {
    if (text.empty()) {
        Hide();
        return;
    }
    _currentText = text;
    TextChanged.Raise(text);
}

void ObjectiveTextService::Hide() {
    _currentText.clear();
    TextHidden.Raise();
}

}  // namespace nightlark
