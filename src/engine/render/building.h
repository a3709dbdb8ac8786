// Builds a floor plan under its object: walls, floors, stairs, roofs and grounds, with colliders.
#pragma once

#include "engine/modelling/floor_plan.h"
#include "engine/scene/component.h"

namespace nightlark {

class Building final : public Component {
public:
    void Describe(Fields& fields) override { _plan.Describe(fields); }

    const FloorPlan& Plan() const { return _plan; }

private:
    void OnBuilt() override;

    FloorPlan _plan;
};

}  // namespace nightlark
