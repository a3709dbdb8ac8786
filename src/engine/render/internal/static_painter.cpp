/*
 * Draws the baked polygons in three passes for each frame, sorting them by how much of the screen
 * they matter to. DrawExpected sets the uniforms that all three passes use and repeats the last
 * frame's prominent pieces. DrawProminent then sorts this frame's polygons into lists, draws the
 * prominent ones that are still missing and remembers them for the next frame. DrawRest ends with
 * the small and the mostly hidden ones. Each pass goes through Draw, which turns pieces into few
 * drawing calls.
 */
#include "engine/render/internal/static_painter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace nightlark {
namespace {

// Haze starts 6 metres in front of the eye and grows evenly with depth. With a haze distance of
// 50, haze.a is 0.02, and a corner at depth 31 gets (31 - 6) * 0.02, which is half haze.
constexpr std::string_view CornerLitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
uniform mat4 worldToClip;
uniform vec4 haze;
out vec3 shade;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    shade = mix(color, haze.rgb, clamp((gl_Position.w - 6.0) * haze.a, 0.0, 1.0));
})";

constexpr std::string_view CornerLitFragmentShader = R"(
in vec3 shade;
out vec4 result;

void main() {
    result = vec4(shade, 1.0);
})";

// The uniforms are handed on as flat values, which a software renderer reads faster for each pixel.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 lightmapPoint;
layout(location = 3) in vec2 patternPoint;
uniform mat4 worldToClip;
uniform float brightest;
uniform vec4 haze;
uniform vec2 patternSeam;
uniform vec4 patternStyle;
flat out vec3 paint;
flat out vec3 hazeColor;
flat out vec2 seam;
flat out vec4 style;
out vec3 lightAndHaze;
out vec2 cells;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    paint = color.rgb * brightest;
    hazeColor = haze.rgb;
    seam = patternSeam;
    style = patternStyle;
    lightAndHaze = vec3(lightmapPoint, (gl_Position.w - 6.0) * haze.a);
    cells = patternPoint;
})";

// Takes the place of the patterned version, so that both programs share one main function.
constexpr std::string_view NoPattern = "float Pattern() { return 1.0; }";

// A software renderer works this out faster than it reads a second texture, and it is sharp at any
// distance. Seams thinner than a pixel grow faint instead of flickering.
constexpr std::string_view Patterned = R"(
in vec2 cells;
flat in vec2 seam;
flat in vec4 style;  // stagger, depth of seams, variation, checker

float Pattern() {
    vec2 pixel = fwidth(cells) + 1e-5;
    vec2 point = vec2(cells.x + floor(cells.y) * style.x, cells.y);
    vec2 cell = floor(point);
    vec2 width = max(seam, pixel);
    vec2 onSeam = clamp((width * 0.5 - 0.5 + abs(point - cell - 0.5)) / pixel + 0.5, 0.0, 1.0);
    onSeam *= seam / width;

    vec2 noise = fract(cell * vec2(0.3183, 0.3679) + 0.1) * 17.0;
    float own = (fract(noise.x * noise.y * (noise.x + noise.y)) - 0.5) * style.z -
                (fract((cell.x + cell.y) * 0.5) * 2.0 - 0.5) * style.w;
    float sharpness = clamp(1.25 - 2.0 * max(pixel.x, pixel.y), 0.0, 1.0);
    return (1.0 + own * sharpness) * (1.0 - max(onSeam.x, onSeam.y) * style.y);
})";

// Calls Pattern() without defining it. The constructor puts one of the two definitions in front,
// as GLSL wants a function declared before its use.
constexpr std::string_view FragmentShader = R"(
flat in vec3 paint;
flat in vec3 hazeColor;
in vec3 lightAndHaze;
uniform sampler2D lightmap;
out vec4 result;

void main() {
    vec3 lit = paint * textureLod(lightmap, lightAndHaze.xy, 0.0).rgb * Pattern();
    result = vec4(mix(lit, hazeColor, clamp(lightAndHaze.z, 0.0, 1.0)), 1.0);
})";

/// Steradians from which a polygon may be prominent.
constexpr float Large = 0.008f;
/// The share of the screen that a window must save, to be worth a drawing call of its own.
constexpr float MuchHidden = 0.01f;

// Splits a polygon into triangles around its first vertex, which suits convex ones. Four vertices
// from 10 on give 10, 11, 12 and 10, 12, 13.
void AddFan(const BakedScene::Polygon& polygon, std::vector<std::uint32_t>& indices) {
    const std::uint32_t first = polygon.firstVertex;
    for (std::uint32_t i = 2; i < polygon.vertexCount; ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace

// The attributes stand in the order of the shaders' locations. The corner-lit program reads only
// the first two, from the same geometry.
StaticPainter::StaticPainter()
    : _cornerLit(CornerLitVertexShader, CornerLitFragmentShader),
      _plain(VertexShader, std::string(NoPattern).append(FragmentShader)),
      _patterned(VertexShader, std::string(Patterned).append(FragmentShader)),
      _geometry(sizeof(BakedScene::Vertex),
                {{3, GL_FLOAT, offsetof(BakedScene::Vertex, position)},
                 {4, GL_UNSIGNED_BYTE, offsetof(BakedScene::Vertex, color)},
                 {2, GL_UNSIGNED_SHORT, offsetof(BakedScene::Vertex, lightmapPoint)},
                 {2, GL_FLOAT, offsetof(BakedScene::Vertex, patternPoint)}}) {}

// Expected pieces point at polygons of the scene drawn before, so they are dropped first. The
// vertices and texels are freed when this returns, while the polygons, occluders and patterns stay
// in the scene for the passes. Indices are left empty, as each Draw sets its own.
void StaticPainter::Upload(BakedScene& scene) {
    ExpectNothing();
    const auto vertices = std::exchange(scene.vertices, {});
    _geometry.Fill(std::as_bytes(std::span(vertices)), {});
    const auto texels = std::exchange(scene.lightmap, {});
    _lightmap.emplace(
        glm::ivec2(BakedScene::LightmapWidth, texels.size() / BakedScene::LightmapWidth),
        texels.data());
}

void StaticPainter::DrawExpected(const View& view, const BakedScene& scene) {
    SetView(view);
    Draw(_expected, view, scene);
}

void StaticPainter::DrawProminent(const View& view, const BakedScene& scene, Batches batches,
                                  const Culler& culler) {
    _prominent.clear();
    _rest.clear();
    _small.clear();
    for (const BakedScene::Batch* batch : batches) {
        for (const BakedScene::Polygon& polygon :
             std::span(scene.polygons).subspan(batch->firstPolygon, batch->polygonCount)) {
            // Faces turned away are dropped before the costlier questions to the culler.
            if (!polygon.facing.IsSeenFrom(view.eye.position)) {
                continue;
            }
            const Piece piece{&polygon, polygon.hasLightmap ? batch->pattern : CornerLit};
            // Small pieces are only noted here. DrawRest asks the culler about them.
            if (!polygon.facing.Fills(Large, view.eye.position)) {
                _small.push_back(piece);
            } else if (polygon.occluder >= 0) {
                Choose(piece, culler.GlimpseOf(scene.occluders[polygon.occluder]));
            } else if (culler.MayShow(polygon.bounds)) {
                _prominent.push_back(piece);
            }
        }
    }

    // The new list becomes the next frame's expectation, and the old one tells what DrawExpected
    // has just drawn. If that was A and B, and now B and C are prominent, B and C are expected
    // next and only C is drawn here. Sorting by address allows the binary search.
    std::vector<Piece> drawn = std::exchange(_expected, _prominent);
    std::ranges::sort(drawn, {}, &Piece::polygon);
    std::erase_if(_prominent, [&](const Piece& piece) {
        return std::ranges::binary_search(drawn, piece.polygon, {}, &Piece::polygon);
    });
    // A window holds for one frame only.
    std::erase_if(_expected, [](const Piece& piece) { return piece.window.has_value(); });
    Draw(_prominent, view, scene);
}

void StaticPainter::DrawRest(const View& view, const BakedScene& scene, const Culler& culler) {
    for (const Piece& piece : _small) {
        if (culler.MayShow(piece.polygon->bounds)) {
            _rest.push_back(piece);
        }
    }
    Draw(_rest, view, scene);
}

// Decides whether a possible occluder gets a window, and which pass draws it. If 0.05 of the
// screen shows, 0.3 is hidden and the window covers 0.1, the window saves 0.25 and is kept; as
// more is hidden than shown, the piece waits for DrawRest. A piece of which nothing shows is
// dropped.
void StaticPainter::Choose(Piece piece, const Culler::Glimpse& glimpse) {
    const float windowShare = glimpse.window.size.x * glimpse.window.size.y;
    if (glimpse.shown + glimpse.hidden - windowShare > MuchHidden) {
        piece.window = glimpse.window;
    }
    if (glimpse.shown > 0) {
        (glimpse.shown > glimpse.hidden ? _prominent : _rest).push_back(piece);
    }
}

// Sorts by shading, which puts the cheap negative ones first, and within a shading puts pieces
// with a window last. A piece with a window opens a run of its own, and thanks to that order no
// piece without one can join it and be cut off. The sort is stable, so details stay ahead of what
// they lie on. Runs point into the span, which must not change until they are drawn.
void StaticPainter::Draw(std::span<Piece> pieces, const View& view, const BakedScene& scene) {
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) {
        return std::pair(piece.shading, piece.window.has_value());
    });
    _indices.clear();
    _runs.clear();
    for (const Piece& piece : pieces) {
        if (_runs.empty() || _runs.back().first->shading != piece.shading || piece.window) {
            _runs.push_back({&piece, _indices.size()});
        }
        AddFan(*piece.polygon, _indices);
        _runs.back().endIndex = _indices.size();
    }
    // One upload serves the whole pass; the runs are ranges within it.
    _geometry.SetIndices(_indices);
    _lightmap->Bind();

    // Starts empty, so the first run selects its program whatever was in use before.
    std::optional<int> shading;
    for (const auto& [first, firstIndex, endIndex] : _runs) {
        if (std::exchange(shading, first->shading) != first->shading) {
            UseShading(first->shading, scene);
        }
        gl::Scissor(first->window, view.size);
        gl::DrawTriangles(firstIndex, endIndex - firstIndex);
    }
    // The last run may have set a window, which would otherwise cut what is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// Uniforms stay with their program, so setting them once lasts for all passes of the frame. The
// shader multiplies by "brightest" to undo the division in PackLight.
void StaticPainter::SetView(const View& view) const {
    for (const gl::Program* program : {&_cornerLit, &_plain, &_patterned}) {
        program->Use();
        gl::Set(program->Uniform("worldToClip"), view.WorldToClip());
        gl::Set(program->Uniform("brightest"), BrightestLight);
        gl::Set(program->Uniform("haze"), view.Haze());
    }
}

void StaticPainter::UseShading(int shading, const BakedScene& scene) const {
    if (shading < 0) {
        (shading == CornerLit ? _cornerLit : _plain).Use();
        return;
    }
    const Pattern& pattern = scene.patterns[shading];
    _patterned.Use();
    // Pattern points count in cells, so the seam must too: 0.01 in a cell of 0.2 is 0.05.
    gl::Set(_patterned.Uniform("patternSeam"), pattern.seam / pattern.cell);
    // The shader takes the depth of a seam, not its shade: a shade of 0.7 becomes 0.3.
    gl::Set(_patterned.Uniform("patternStyle"),
            Vec4(pattern.stagger, 1 - pattern.seamShade, pattern.variation, pattern.checker));
}

}  // namespace nightlark
