// Anti-aliasing. On a software renderer it costs a third of what multisampling does.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/internal/culler.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"
#include "engine/render/model_renderer.h"

namespace nightlark {

/// It draws lines along the models' edges over the finished picture. Each pixel of a line is
/// blended with its neighbour across the edge, by how far the edge cuts into it.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Notes the edges that are long enough to show steps. `depths` is the range they are drawn in.
    /// Without a culler, nothing hides them.
    void Add(const View& view, Vec2 depths, const ModelRenderer& renderer, const Culler* culler);
    /// Smooths the noted edges on the screen, and forgets them. `picture` is a copy of the screen;
    /// the caller has set blending by alpha.
    void Draw(const gl::Texture& picture, Vec2 screenSize);

private:
    struct Edge {
        Vec3 from;
        Vec3 to;
        float length = 0;
        /// Of the faces on its two sides. A border has the same twice.
        Vec3 normals[2];
        /// It shows even when both of its faces do.
        bool isCrease = true;
    };

    struct Vertex {
        Vec3 position;
        Vec4 line;  // the offset to the edge is dot(xy, pixel) + z; w is 1 when that offset is in y
    };

    /// The longest first.
    const std::vector<Edge>& EdgesOf(const Mesh& mesh);
    void AddLine(const View& view, Vec2 depths, Vec4 from, Vec4 to, const Culler* culler);

    gl::Program _program;
    gl::Geometry _geometry;
    std::vector<Vertex> _vertices;
    std::unordered_map<std::uint64_t, std::vector<Edge>> _edges;  // by fingerprint
};

}  // namespace nightlark
