// Setters for the parts that a view's template may leave out.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

// Like the other setters here, does nothing when the reference is empty, so views can call it
// without testing for the part.
inline void SetActive(const Ref<Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Takes the text by value so that a freshly formatted string can be moved along.
inline void SetText(const Ref<Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

inline void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

inline void SetInteractable(const Ref<MobileButton>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

}  // namespace nightlark
