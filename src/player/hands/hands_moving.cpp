/*
 * Each update passes the length of the two movement axes to the animator as "Walk"; the late
 * update can then put the hands back at their starting local height, leaving x and z alone.
 */
#include "player/hands/hands_moving.h"

namespace nightlark {

void HandsMoving::Describe(Fields& fields) {
    fields.Required("anim", _anim);
    fields.Required("fpc", _fpc);
    fields.Optional("fixHandsHeight", _fixHandsHeight);
}

void HandsMoving::Update() {
    _anim->SetFloat("Walk", glm::length(Vec2(_fpc->HorizontalAxis(), _fpc->VerticalAxis())));
}

void HandsMoving::LateUpdate() {
    if (_fixHandsHeight) {
        const Vec3 position = _anim->Owner().LocalPosition();
        _anim->Owner().SetLocalPosition({position.x, _handsHeight, position.z});
    }
}

}  // namespace nightlark
