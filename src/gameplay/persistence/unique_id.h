// Gives a scene object an id.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nightlark {

class UniqueId final : public Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    void Describe(Fields& fields) override { fields.Optional("id", _id); }

private:
    std::string _id;
};

}  // namespace nightlark
