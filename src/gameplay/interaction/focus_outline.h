// The optional highlight of something that the player can aim at.
#pragma once

#include "engine/render/outline.h"

namespace nightlark {

class FocusOutline {
public:
    void Set(Outline* outline) { _outline = outline; }

    void Show(bool shown) const {
        if (_outline) {
            _outline->SetEnabled(shown);
        }
    }

    friend void Read(const Field& field, FocusOutline& value) { Read(field, value._outline); }

private:
    Ref<Outline> _outline;
};

}  // namespace nightlark
