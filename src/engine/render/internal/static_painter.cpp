#include "engine/render/internal/static_painter.h"

#include <cstddef>
#include <utility>

namespace nightlark {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 lightmapPoint;
layout(location = 3) in vec2 patternPoint;
uniform mat4 worldToClip;
uniform float brightest;
uniform float hazePerMetre;
flat out vec3 paint;
out vec3 lightAndHaze;
out vec2 cells;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    paint = color.rgb * brightest;
    lightAndHaze = vec3(lightmapPoint, (gl_Position.w - 6.0) * hazePerMetre);
    cells = patternPoint;
})";

constexpr std::string_view Plain = "float Pattern() { return 1.0; }";

// A software renderer works this out faster than it reads a second texture, and it is sharp at any
// distance. Seams thinner than a pixel grow faint instead of flickering.
constexpr std::string_view Patterned = R"(
in vec2 cells;
uniform vec2 seam;
uniform vec4 style;  // stagger, depth of seams, variation, checker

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

constexpr std::string_view FragmentShader = R"(
flat in vec3 paint;
in vec3 lightAndHaze;
uniform sampler2D lightmap;
uniform vec3 haze;
out vec4 result;

void main() {
    vec3 lit = paint * textureLod(lightmap, lightAndHaze.xy, 0.0).rgb * Pattern();
    result = vec4(mix(lit, haze, clamp(lightAndHaze.z, 0.0, 1.0)), 1.0);
})";

}  // namespace

StaticPainter::StaticPainter()
    : _plain(VertexShader, std::string(Plain).append(FragmentShader)),
      _patterned(VertexShader, std::string(Patterned).append(FragmentShader)),
      _geometry(sizeof(BakedScene::Vertex),
                {{3, GL_FLOAT, offsetof(BakedScene::Vertex, position)},
                 {4, GL_UNSIGNED_BYTE, offsetof(BakedScene::Vertex, color)},
                 {2, GL_UNSIGNED_SHORT, offsetof(BakedScene::Vertex, lightmapPoint)},
                 {2, GL_FLOAT, offsetof(BakedScene::Vertex, patternPoint)}}) {}

void StaticPainter::Upload(BakedScene& scene) {
    const auto vertices = std::exchange(scene.vertices, {});
    _geometry.Fill(std::as_bytes(std::span(vertices)), std::exchange(scene.indices, {}));
    const auto texels = std::exchange(scene.lightmap, {});
    _lightmap.emplace(
        glm::ivec2(BakedScene::LightmapWidth, texels.size() / BakedScene::LightmapWidth),
        texels.data());
}

void StaticPainter::DrawPlain(const View& view, Batches batches) const {
    Begin(_plain, view);
    for (const BakedScene::Batch* batch : batches) {
        if (batch->pattern < 0) {
            gl::DrawTriangles(batch->firstIndex, batch->indexCount);
        }
    }
}

void StaticPainter::DrawPatterned(const View& view, Batches batches,
                                  std::span<const Pattern> patterns) const {
    Begin(_patterned, view);
    const GLint seam = _patterned.Uniform("seam");
    const GLint style = _patterned.Uniform("style");
    for (const BakedScene::Batch* batch : batches) {
        if (batch->pattern >= 0) {
            const Pattern& pattern = patterns[batch->pattern];
            gl::Set(seam, pattern.seam / pattern.cell);
            gl::Set(style, Vec4(pattern.stagger, 1 - pattern.seamShade, pattern.variation,
                                pattern.checker));
            gl::DrawTriangles(batch->firstIndex, batch->indexCount);
        }
    }
}

void StaticPainter::Begin(const gl::Program& program, const View& view) const {
    _geometry.Bind();
    _lightmap->Bind();
    program.Use();
    gl::Set(program.Uniform("worldToClip"), view.WorldToClip());
    gl::Set(program.Uniform("brightest"), BrightestLight);
    gl::Set(program.Uniform("haze"), Vec3(view.Haze()));
    gl::Set(program.Uniform("hazePerMetre"), view.Haze().w);
}

}  // namespace nightlark
