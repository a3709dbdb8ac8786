// A glowing line around the image on the same object, for as long as this is enabled.
#pragma once

#include "engine/canvas/graphic.h"

namespace nightlark {

class UiOutline final : public Graphic {
public:
    float Width() const { return _width; }

    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields.Optional("width", _width);
    }

private:
    float _width = 4;  // interface units
};

}  // namespace nightlark
