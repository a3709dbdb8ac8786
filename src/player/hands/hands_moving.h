// Sways the hands with the walk.
#pragma once

#include "engine/animation/animator.h"
#include "player/body/first_person_controller.h"

namespace nightlark {

class HandsMoving final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    // The height is read once, here, so while `_fixHandsHeight` is set `LateUpdate` undoes later
    // changes to the local height of the hands.
    void Start() override { _handsHeight = _anim->Owner().LocalPosition().y; }
    void Update() override;
    void LateUpdate() override;

    Ref<Animator> _anim;
    Ref<FirstPersonController> _fpc;
    bool _fixHandsHeight = false;
    float _handsHeight = -1;
};

}  // namespace nightlark
