/*
 * Describes an image's fields, and works out which part of it shows and which touches it takes.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/pointer.h"

namespace nightlark {

Vec4 ImageMaterial::Parameter(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = parameters.find(name);
    return found == parameters.end() ? Vec4() : found->second;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("shade", _style.shade);
    fields.Optional("rim", _style.rim);
    fields.Optional("rimWidth", _style.rimWidth);
    fields.Optional("shadow", _style.shadow);
    fields.Optional("rounding", _style.rounding);
    fields.Optional("shader", _material.shader);
    fields.Optional("keepsAspect", _keepsAspect);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("fillFrom", _fillFrom);
    fields.Optional("clipsChildren", _clipsChildren);
    fields.Optional("catchesTouches", _catchesTouches);
}

Rect Image::FilledPart(Rect whole) const {
    const int axis = _fillFrom == FillOrigin::Left || _fillFrom == FillOrigin::Right ? 0 : 1;
    Rect part = whole;
    // With x from 100 to 300 and a fill of 0.25, the part is 50 wide. It starts at 100 when filled
    // from the left, and at 300 - 50 = 250 from the right.
    part.size[axis] *= _fillAmount;
    if (_fillFrom == FillOrigin::Right || _fillFrom == FillOrigin::Top) {
        part.min[axis] = whole.Max()[axis] - part.size[axis];
    }
    return part;
}

bool Image::Catches(Vec2 screenPoint) const {
    // An explicit setting, even false, overrides the search for a handler. The hit test can then
    // only refuse points, not add any.
    const bool catches = _catchesTouches ? *_catchesTouches : Find<IPointerHandler>() != nullptr;
    return catches && (!_hitTest || _hitTest(screenPoint));
}

}  // namespace nightlark
