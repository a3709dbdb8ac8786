// A replacement for a model's main colour.
#pragma once

#include "engine/scene/content.h"

namespace nightlark {

class Material final : public Asset {
public:
    Color color;
    float shine = 0;  // 0 is matt, 1 is polished metal

    void Describe(Fields& fields) override {
        fields.Required("color", color);
        fields.Optional("shine", shine);
    }
};

}  // namespace nightlark
