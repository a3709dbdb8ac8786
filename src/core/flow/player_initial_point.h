// Where the hero is placed when a level loads.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class PlayerInitialPoint final : public Component {
public:
    int Index() const { return _index; }

    void Describe(Fields& fields) override { fields.Optional("index", _index); }

private:
    int _index = 0;
};

}  // namespace nightlark
