// Draws soft spots and streaks: halos, sparks, beams, contact shadows and debug lines.
#pragma once

#include <vector>

#include "engine/render/internal/culler.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/scenery.h"

namespace nightlark {

class GlowPainter {
public:
    GlowPainter();

    /// Expects blending for premultiplied alpha, and no culling of faces.
    void Draw(const View& view, const Scenery& scenery, const Culler& culler);

private:
    struct Vertex {
        Vec3 position;
        Vec3 spot;  // from -1 to 1 across the spot, and how white its core is
        glm::u8vec4 color;
    };

    /// `color` is premultiplied: without alpha it only adds light.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec3 spot, Vec4 color);
    void AddSpot(const View& view, Vec3 center, float size, float core, Vec4 color);
    void AddStreak(const View& view, Vec3 from, Vec3 to, float width, Color color);
    void AddShadows(const Scenery& scenery, const Culler& culler);
    void AddHalos(const View& view, const Scenery& scenery, const Culler& culler);
    void AddLines(const View& view, const Scenery& scenery);
    void AddParticles(const View& view, const Scenery& scenery);

    gl::Program _program;
    gl::Geometry _geometry;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace nightlark
