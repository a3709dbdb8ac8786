// Shows the way to its object: a trail of marks on the floor, an arrow while the way lies out of
// view, and a pointer over the goal that shrinks away as the eye comes near it.
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace nightlark {

class Camera;
class ModelRenderer;
class Template;

class GuideTrail final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { _plannedFrom.reset(); }
    void LateUpdate() override;

    void Plan(Vec3 eye);
    void PulseMarks() const;
    void AimArrow(const Camera& camera) const;
    void ShrinkPointer(const Camera& camera);

    const Template* _mark = nullptr;  // lies flat and points forward
    int _markCount = 10;
    float _spacing = 0.75f;  // metres
    Ref<UiRect> _arrow;      // points up when it is not turned
    Ref<ModelRenderer> _pointer;
    Vec3 _pointerScale{1};   // as the content gives it
    float _pointerSize = 0;  // metres, at that scale; measured when first seen
    std::vector<Ref<Object>> _marks;
    std::optional<Vec3> _plannedFrom;
    Vec3 _nextPlace;  // where the player should look
};

}  // namespace nightlark
