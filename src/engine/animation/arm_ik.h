// Bends two arms so that their hands reach for goals. It works on top of whatever animates them.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace nightlark {

class ArmIk final : public Component {
public:
    /// Each joint is a descendant of the one before it. The weights run from 0 to 1.
    class Arm {
    public:
        float positionWeight = 0;  // of the hand's reach for the goal
        float rotationWeight = 0;  // of the hand's turn to the goal's rotation
        float bendWeight = 0;      // of the elbow's swing towards the bend goal

        void Solve();
        void Describe(Fields& fields);

    private:
        void UndoLastSolution();
        void Reach(Vec3 target) const;

        std::array<Ref<Object>, 3> _joints;  // shoulder, elbow, hand
        Ref<Object> _goal;
        Ref<Object> _bendGoal;
        std::array<Quat, 3> _unsolved;
        std::array<Quat, 3> _solved;
    };

    Arm left;
    Arm right;

    void Describe(Fields& fields) override {
        fields.Optional("left", left);
        fields.Optional("right", right);
    }

private:
    void LateUpdate() override {
        left.Solve();
        right.Solve();
    }
};

}  // namespace nightlark
