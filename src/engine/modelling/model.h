// A model: a list of simple shapes written as content. See docs/reference/modelling.md.
#pragma once

#include <vector>

#include "engine/modelling/mesh.h"
#include "engine/scene/content.h"

namespace nightlark {

class Model final : public Asset {
public:
    void Describe(Fields& fields) override;

    const nightlark::Mesh& Mesh() const { return _mesh; }
    const nightlark::Bounds& Bounds() const { return _mesh.Bounds(); }
    /// Three corners to a triangle, clockwise from the front.
    std::vector<Vec3> Triangles() const { return _mesh.Triangles(); }
    /// Worn by the parts that name no colour of their own.
    Color MainColor() const { return _color; }
    /// The turn that shows it best in a portrait, if the usual one does not.
    Quat PortraitTurn() const { return _portraitTurn; }

private:
    nightlark::Mesh _mesh;
    Color _color;
    Quat _portraitTurn;
};

}  // namespace nightlark
