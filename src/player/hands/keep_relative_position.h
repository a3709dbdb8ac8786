// Keeps objects where they started in this object's frame, without making them its children.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nightlark {

class KeepRelativePosition final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("keepPositions", _keepPositions); }

private:
    void Start() override {
        for (const Ref<Object>& kept : _keepPositions) {
            // An empty entry still gets a zero vector, so that the two lists share their indices:
            // with A, nothing and B to keep, the offset of B stays at index 2.
            _relativePositions.push_back(kept ? Owner().ToLocal(kept->Position()) : Vec3{});
        }
    }

    void LateUpdate() override {
        for (std::size_t i = 0; i < _keepPositions.size(); ++i) {
            if (_keepPositions[i]) {
                _keepPositions[i]->SetPosition(Owner().ToWorld(_relativePositions[i]));
            }
        }
    }

    // Must not grow after `Start`, because `LateUpdate` uses its indices to read
    // `_relativePositions`.
    std::vector<Ref<Object>> _keepPositions;
    std::vector<Vec3> _relativePositions;
};

}  // namespace nightlark
