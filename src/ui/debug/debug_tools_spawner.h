// Adds the developers' tools under its object, when the program was started with them.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class Template;

class DebugToolsSpawner final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    const Template* _tools = nullptr;
};

}  // namespace nightlark
