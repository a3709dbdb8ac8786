/*
 * Filters the flattened UiTree, keeping its order, into what can be seen now.
 */
#include "engine/canvas/inspection.h"

#include "engine/canvas/internal/ui_tree.h"
#include "engine/canvas/text.h"

namespace nightlark {

std::vector<Object*> VisibleControls() {
    std::vector<Object*> controls;
    for (const UiNode& node : UiTree::Current().Flatten()) {
        if (node.isControl && node.IsVisible()) {
            // The pointers are plain ones and do not keep their objects alive.
            controls.push_back(node.object);
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiNode& node : UiTree::Current().Flatten()) {
        if (node.text && node.IsVisible() && node.text->Alpha() > 0) {
            texts.push_back(node.text->PlainText());
        }
    }
    // Done on the plain text, so that a text made up of nothing but tags goes too.
    std::erase(texts, "");
    return texts;
}

}  // namespace nightlark
