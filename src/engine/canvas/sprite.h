// What an image shows: a rounded shape, an icon, or a picture of a model or a scene.
#pragma once

#include <string>

namespace nightlark {

class Field;

/// A small value, empty by default. An empty sprite draws nothing.
struct Sprite {
    enum class Kind {
        None,
        Shape,  ///< Stretches to any size; its corners keep theirs.
        Icon,   ///< A glyph of the icon font. It keeps its aspect.
        Model,  ///< A portrait of a model. It keeps its aspect.
        Scene,  ///< A view of a scene, cropped to cover the rectangle.
    };

    Kind kind = Kind::None;
    std::string name;  // the icon's name, the model's path or the scene's name
    float radius = 0;  // of a shape's corners, in interface units; at most half of the shorter side
    float border = 0;  // a shape is only a rim this wide; 0 is solid
    float blur = 0;    // how far a shape's edge fades to either side

    static Sprite Shape(float radius = 0) { return {.kind = Kind::Shape, .radius = radius}; }

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const Sprite&) const = default;
};

/// An icon's name, `{radius, border, blur}`, `{model: path}` or `{scene: name}`.
void Read(const Field& field, Sprite& sprite);

}  // namespace nightlark
