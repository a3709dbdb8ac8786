/*
 * Gathers a frame's shadows, halos, lines and particles as quads in one list, and draws them with
 * a single call. The four passes reduce each mark to `AddQuad`, directly or through `AddSpot` and
 * `AddStreak`, and the fragment shader shapes its soft falloff without a texture. Quads blend in
 * the order they were added, so the shadows, which come first, darken the scene but not the glows.
 * The lists are members, cleared at the start of each `Draw`.
 */
#include "engine/render/internal/glow_painter.h"

#include <cstddef>

#include "engine/render/contact_shadow.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"

namespace nightlark {
namespace {

// `core` and `tint` are the same at all four corners of a quad, so they are passed flat. Only
// `place` varies across it.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 spot;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
flat out float core;
flat out vec4 tint;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    place = spot.xy;
    core = spot.z;
    tint = color;
})";

// At a distance d from the middle, the strength is (1 - d²)², which reaches 0 smoothly at d = 1
// and leaves the quad's corners empty. The white core goes by the fourth power of that, so it
// stays small: at d = 0.5 the strength is 0.56, but the core is down to 0.1. The core brings no
// alpha, so it only adds light.
constexpr std::string_view FragmentShader = R"(
in vec2 place;
flat in float core;
flat in vec4 tint;
out vec4 result;

void main() {
    float strength = max(1.0 - dot(place, place), 0.0);
    strength *= strength;
    float heat = strength * strength;
    result = tint * strength + vec4(vec3(heat * heat * core), 0.0);
})";

constexpr float HaloStrength = 0.2f;
constexpr float DebugLineWidth = 0.04f;

}  // namespace

// The order of the attributes sets their locations, so it must match the layout in the vertex
// shader.
GlowPainter::GlowPainter()
    : _program(VertexShader, FragmentShader),
      _geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {3, GL_FLOAT, offsetof(Vertex, spot)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void GlowPainter::Draw(const View& view, const Scenery& scenery, const Culler& culler) {
    _vertices.clear();
    _indices.clear();
    AddShadows(scenery, culler);
    AddHalos(view, scenery, culler);
    AddLines(view, scenery);
    AddParticles(view, scenery);
    if (_indices.empty()) {
        return;
    }
    _program.Use();
    gl::Set(_program.Uniform("worldToClip"), view.WorldToClip());
    _geometry.Fill(std::as_bytes(std::span(_vertices)), _indices, GL_STREAM_DRAW);
    gl::DrawTriangles(0, _indices.size());
}

// `right` and `up` reach from the center to the sides, so they are half the quad's size. `spot`
// scales the corners that the shader measures from: {1, 1, core} gives a round spot, while an x of
// 0 gives a band that fades only along `up`.
void GlowPainter::AddQuad(Vec3 center, Vec3 right, Vec3 up, Vec3 spot, Vec4 color) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        _vertices.push_back(
            {center + right * corner.x + up * corner.y, spot * Vec3(corner, 1), ToBytes(color)});
    }
    // Two triangles share the diagonal. For a quad that starts at vertex 16 they are 16, 17, 18
    // and 16, 18, 19.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GlowPainter::AddSpot(const View& view, Vec3 center, float size, float core, Vec4 color) {
    AddQuad(center, view.eye.rotation * WorldRight * (size / 2),
            view.eye.rotation * WorldUp * (size / 2), {1, 1, core}, color);
}

void GlowPainter::AddStreak(const View& view, Vec3 from, Vec3 to, float width, Color color) {
    // Square to both the line and the direction to the eye, so that the streak shows the eye its
    // full width.
    const Vec3 side = Normalized(glm::cross(to - from, view.eye.position - from));
    AddQuad((from + to) / 2.0f, (to - from) / 2.0f, side * (width / 2), {0, 1, 0.4f * color.a},
            Vec4(Rgb(color), 0.6f) * color.a);
}

void GlowPainter::AddShadows(const Scenery& scenery, const Culler& culler) {
    for (ContactShadow* shadow : scenery.shadows) {
        const Vec3 position = shadow->Owner().Position();
        // Asked before casting, so an owner whose surroundings are hidden costs no cast.
        if (!culler.MayShow({position - 1.0f, position + 1.0f})) {
            continue;
        }
        if (const auto& patch = shadow->Cast()) {
            // High enough to lie on a rug, which has no collider.
            const Vec3 center = patch->center + patch->normal * 0.02f;
            const Vec3 right = Normalized(glm::cross(patch->normal, WorldForward)) * patch->radius;
            AddQuad(center, right, glm::cross(right, patch->normal), {1, 1, 0},
                    {0, 0, 0, patch->darkness});
        }
    }
}

void GlowPainter::AddHalos(const View& view, const Scenery& scenery, const Culler& culler) {
    for (const Light* light : scenery.lights) {
        const Vec3 position = light->Owner().Position();
        const Vec3 toEye = view.eye.position - position;
        const float reach = light->halo / 2;
        // It fades as the eye comes close, where it would cover the screen.
        const float strength = HaloStrength * Clamp01(glm::length(toEye) / light->halo - 0.8f);
        // With a halo of 2, the strength is 0 up to a distance of 1.6 and full from 3.6 on. A
        // light without a halo fails the first test, whatever the division by its halo gave. The
        // box is small, around the lamp and not the halo, so the halo goes when the lamp is out of
        // sight.
        if (reach > 0 && strength > 0 && culler.MayShow({position - 0.1f, position + 0.1f})) {
            // In front of its own lamp, and of the wall that the lamp hangs on.
            AddSpot(view, position + Normalized(toEye) * reach * 0.7f, light->halo, 0,
                    {Rgb(light->color) * strength, 0});
        }
    }
}

void GlowPainter::AddLines(const View& view, const Scenery& scenery) {
    for (const LineRenderer* line : scenery.lines) {
        const std::vector<Vec3>& points = line->Points();
        // Starting at 1 leaves out lines of fewer than two points.
        for (std::size_t i = 1; i < points.size(); ++i) {
            AddStreak(view, points[i - 1], points[i], line->Width(), line->Color());
        }
    }
    for (const DebugLine& line : scenery.debugLines) {
        AddStreak(view, line.from, line.to, DebugLineWidth, line.color);
    }
}

void GlowPainter::AddParticles(const View& view, const Scenery& scenery) {
    for (const ParticleEffect* effect : scenery.effects) {
        for (const ParticleEffect::Particle& particle : effect->Particles()) {
            // The age runs from 0 to 1. A particle fades in over the first twelfth and out from
            // 0.6 on: it is at 0.48 at age 0.04, full at 0.5, and back to half at 0.8.
            const float life = Clamp01(particle.age * 12) * Clamp01((1 - particle.age) * 2.5f);
            const float alpha = particle.color.a * life;
            // It also grows and shrinks with its fading, but never below 0.4 of its size. The
            // alpha is less than the colour's share, so it adds more light than it hides.
            AddSpot(view, particle.position, particle.size * (0.4f + 0.6f * life), 0.6f * alpha,
                    Vec4(Rgb(particle.color), 0.4f) * alpha);
        }
    }
}

}  // namespace nightlark
