#include "engine/render/internal/model_painter.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/base/hasher.h"
#include "engine/render/outline.h"

namespace nightlark {
namespace {

struct Vertex {
    Vec3 position;
    glm::i8vec4 normal;
    /// Shared by all the faces that meet at this corner, so that an outline has no gaps.
    glm::i8vec4 outward;
    glm::u8vec4 color;
    glm::u8vec4 finish;  // uses the main colour, glows, shine
};

constexpr std::string_view LitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 finish;
uniform mat4 worldToClip;
uniform mat4 localToWorld;
uniform vec4 material;  // main colour, shine
uniform vec3 cube[6];
uniform vec3 eye;
uniform vec4 haze;
out vec4 shade;

void main() {
    vec4 world = localToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    vec3 n = normalize(mat3(localToWorld) * normal);
    vec3 toEye = normalize(eye - world.xyz);

    vec3 forward = max(n, 0.0) * n;
    vec3 backward = min(n, 0.0) * n;
    vec3 light = cube[0] * forward.x + cube[1] * backward.x + cube[2] * forward.y +
                 cube[3] * backward.y + cube[4] * forward.z + cube[5] * backward.z;
    // A little light from the eye keeps guards and loot readable in the darkest corner.
    float facing = max(dot(n, normalize(toEye + vec3(0.0, 0.6, 0.0))), 0.0);
    light = sqrt(light * light + vec3(0.13, 0.13, 0.15) * (facing * facing + 0.15));

    float shine = max(finish.z, material.a * finish.x);
    float glint = pow(facing, 10.0) * shine;
    vec3 paint = color.rgb * mix(vec3(1.0), material.rgb, finish.x);
    vec3 lit = mix(paint * (light + glint * 0.45) + glint * 0.16, paint, finish.y);
    shade = vec4(mix(lit, haze.rgb, clamp((gl_Position.w - 6.0) * haze.a, 0.0, 1.0)), color.a);
})";

constexpr std::string_view SwollenVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec3 outward;
uniform mat4 localToClip;
uniform vec2 screen;
uniform float width;
uniform vec4 color;
out vec4 shade;

void main() {
    gl_Position = localToClip * vec4(position, 1.0);
    vec4 step = localToClip * vec4(outward, 0.0);
    vec2 heading = (step.xy * gl_Position.w - gl_Position.xy * step.w) * screen;
    gl_Position.xy += heading / (length(heading) + 1e-6) * width * 2.0 / screen * gl_Position.w;
    shade = color;
})";

constexpr std::string_view FragmentShader = R"(
in vec4 shade;
out vec4 result;

void main() {
    result = shade;
})";

// The rim is every pixel within its width of one where the object shows, so it is as wide under a
// base that meets the floor, or along an edge that meets a frame, as anywhere else, and it leaves
// out what stands in front of the object.
constexpr std::string_view RimFragmentShader = R"(
uniform sampler2D picture;  // the screen upside down; its alpha is 0 where the object shows
uniform sampler2D tiles;    // above 0 where a tile holds a pixel of the object
uniform vec2 screen;
uniform float reach;
uniform float tile;  // pixels across
uniform vec4 color;
out vec4 result;

// It never discards, so that the stencil and depth tests may run before it: the object's own
// pixels, what the hands cover, and each face after the first over a pixel cost nothing. The tiles
// are wider than its search, which so lies within the two across and two up whose corner it reads,
// and a pixel far from all that shows of the object, as where a wall hides it, looks no further.
// Each sample of the screen falls between four pixels and is filtered from all of them, so it asks
// of four at once whether the object shows there.
void main() {
    vec2 here = floor(gl_FragCoord.xy);
    int most = int(reach);
    result = vec4(0.0);
    vec2 between = floor((here - float(most + 1)) / tile) + 1.0;
    if (textureLod(tiles, between / vec2(textureSize(tiles, 0)), 0.0).r == 0.0) {
        return;
    }
    for (int y = -most - 1; y <= most; y += 2) {
        for (int x = -most - 1; x <= most; x += 2) {
            vec2 corner = here + vec2(x, y) + 1.0;
            if (distance(corner, gl_FragCoord.xy) <= reach + 0.5 &&
                textureLod(picture, vec2(corner.x, screen.y - corner.y) / screen, 0.0).a < 1.0) {
                result = color;
                return;
            }
        }
    }
})";

// One triangle over all of what is drawn into.
constexpr std::string_view TileVertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
})";

// A tile is marked where the object shows in any of its pixels, which it asks of four at a time as
// the rim does. Past its edges, the screen is as at them.
constexpr std::string_view TileFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 screen;
uniform float tile;
out vec4 result;

void main() {
    vec2 first = floor(gl_FragCoord.xy) * tile;
    int count = int(tile) / 2;
    result = vec4(0.0);
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x) {
            vec2 corner = first + vec2(2 * x + 1, 2 * y + 1);
            if (textureLod(picture, vec2(corner.x, screen.y - corner.y) / screen, 0.0).a < 1.0) {
                result = vec4(1.0);
                return;
            }
        }
    }
})";

/// In the depth buffer's smallest steps.
constexpr float OutlineOffset = 4;

/// How far past the rim the swollen model reaches, which it must cover where it swells least:
/// beside a face, between two corners that swell apart.
constexpr float RimCover = 1.5f;

glm::i8vec4 PackDirection(Vec3 direction) {
    return glm::round(Vec4(Normalized(direction), 0) * 127.0f);
}

/// Where the part of a box in front of the eye is seen, in fractions of the screen, grown by
/// `margin` pixels.
Rect WindowOf(const View& view, const Bounds& bounds, float margin) {
    const Mat4 worldToClip = view.WorldToClip();
    std::array<Vec4, 8> corners;
    std::ranges::transform(bounds.Corners(), corners.begin(),
                           [&](Vec3 corner) { return worldToClip * Vec4(corner, 1); });
    Vec2 low(1);
    Vec2 high(0);
    const auto include = [&](Vec4 clip) {
        const Vec2 share = (Vec2(clip) / clip.w + 1.0f) / 2.0f;
        low = glm::min(low, share);
        high = glm::max(high, share);
    };
    for (int from = 0; from < 8; ++from) {
        if (corners[from].w >= view.nearest) {
            include(corners[from]);
        }
        // Where each of its edges passes the nearest plane.
        for (const int axis : {1, 2, 4}) {
            const int to = from | axis;
            const float a = corners[from].w - view.nearest;
            const float b = corners[to].w - view.nearest;
            if (to != from && (a < 0) != (b < 0)) {
                include(glm::mix(corners[from], corners[to], a / (a - b)));
            }
        }
    }
    const Vec2 grown = margin / view.size;
    low = glm::clamp(low - grown, Vec2(0), Vec2(1));
    high = glm::clamp(high + grown, Vec2(0), Vec2(1));
    return RectBetween(low, glm::max(low, high));
}

}  // namespace

ModelPainter::Upload::Upload(const Mesh& mesh)
    : geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {4, GL_BYTE, offsetof(Vertex, normal)},
                                {4, GL_BYTE, offsetof(Vertex, outward)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish)}}) {
    std::unordered_map<std::uint64_t, Vec3> outwards;
    for (const Face& face : mesh.Faces()) {
        for (const Vec3& corner : mesh.Corners(face)) {
            outwards[Hasher().Add(corner).Value()] += face.normal;
        }
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> transparent;
    for (const Face& face : mesh.Faces()) {
        const Paint& paint = face.paint;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& corner : mesh.Corners(face)) {
            vertices.push_back({corner, PackDirection(face.normal),
                                PackDirection(outwards[Hasher().Add(corner).Value()]),
                                ToBytes(Rgba(paint.color)),
                                ToBytes({paint.usesMainColor, paint.glows, paint.shine, 0})});
        }
        std::vector<std::uint32_t>& list = paint.IsTransparent() ? transparent : indices;
        for (std::uint32_t i = 2; i < face.cornerCount; ++i) {
            list.insert(list.end(), {first, first + i - 1, first + i});
        }
    }
    opaqueCount = indices.size();
    indices.insert(indices.end(), transparent.begin(), transparent.end());
    indexCount = indices.size();
    geometry.Fill(std::as_bytes(std::span(vertices)), indices);
}

ModelPainter::ModelPainter()
    : _lit(LitVertexShader, FragmentShader),
      _swollen(SwollenVertexShader, FragmentShader),
      _rim(SwollenVertexShader, RimFragmentShader),
      _tiler(TileVertexShader, TileFragmentShader) {}

void ModelPainter::Draw(const View& view, std::span<const LitModel> models, Faces faces) {
    _lit.Use();
    gl::Set(_lit.Uniform("worldToClip"), view.WorldToClip());
    gl::Set(_lit.Uniform("eye"), view.eye.position);
    gl::Set(_lit.Uniform("haze"), view.Haze());
    const GLint localToWorld = _lit.Uniform("localToWorld");
    const GLint material = _lit.Uniform("material");
    const GLint cube = _lit.Uniform("cube");
    for (const auto& [renderer, light] : models) {
        const Upload& upload = Bind(renderer->Mesh());
        const Mat4& placement = renderer->Owner().LocalToWorld();
        const float shine = renderer->Material() ? renderer->Material()->shine : 0;
        gl::Set(localToWorld, placement);
        gl::Set(material, Vec4(Rgb(renderer->MainColor()), shine));
        glUniform3fv(cube, light.size(), &light[0].x);
        // A mirrored object turns its faces over.
        glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
        if (faces == Faces::Opaque) {
            gl::DrawTriangles(0, upload.opaqueCount);
        } else {
            gl::DrawTriangles(upload.opaqueCount, upload.indexCount - upload.opaqueCount);
        }
    }
    glFrontFace(GL_CW);
}

void ModelPainter::DrawOutline(const View& view, const Outline& outline, float rimDepth) {
    const auto renderers = outline.Owner().FindAllInChildren<ModelRenderer>();
    const float reach = outline.Width() * view.size.y / 720;
    Bounds bounds;
    for (const ModelRenderer* renderer : renderers) {
        const Bounds own = renderer->WorldBounds();
        if (renderer->IsEnabled() && !own.IsEmpty()) {
            bounds.Include(own.min);
            bounds.Include(own.max);
        }
    }
    if (bounds.IsEmpty()) {
        return;
    }
    // The rim looks as far around each of its pixels as it is wide, and the tiles that it reads,
    // and the copy of the screen, reach that much further.
    const Rect rimWindow = WindowOf(view, bounds, reach + 1);
    const int most = static_cast<int>(reach);
    const int tile = 2 * most + 4;
    const glm::ivec2 tileCount = (glm::ivec2(view.size) + tile - 1) / tile;
    const Vec2 rimFrom = glm::floor(rimWindow.min * view.size);
    const Vec2 rimTo = glm::ceil(rimWindow.Max() * view.size);
    const glm::ivec2 firstTile =
        glm::max(glm::ivec2(glm::floor((rimFrom - float(most + 1)) / float(tile))), 0);
    const glm::ivec2 lastTile =
        glm::min(glm::ivec2((rimTo + float(most + 2)) / float(tile)), tileCount - 1);
    const Rect tileWindow =
        RectBetween(Vec2(firstTile) / Vec2(tileCount), Vec2(lastTile + 1) / Vec2(tileCount));
    const Rect markWindow = RectBetween(Vec2(firstTile * tile) / view.size,
                                        glm::min(Vec2((lastTile + 1) * tile) / view.size, Vec2(1)));

    // The first pass tints what shows of the object, marks it with a 0 in the screen's fourth
    // channel, which the world leaves at 1, and keeps the rim off it through the stencil buffer.
    // The offset lets it win over the object's own faces, which were drawn by another shader and
    // so come out at a slightly other depth.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ZERO);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -OutlineOffset);
    _swollen.Use();
    gl::Set(_swollen.Uniform("color"), Rgba(outline.Color().WithAlpha(0.08f)));
    DrawSwollen(_swollen, view, renderers, 0);
    glDisable(GL_POLYGON_OFFSET_FILL);

    if (!_screen || _screen->Size() != glm::ivec2(view.size)) {
        _screen.emplace(view.size);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    if (!_tiles || _tiles->Size() != tileCount) {
        _tiles.emplace(tileCount);
    }
    _screen->Take(markWindow);
    DrawTiles(view, tile, tileWindow);

    gl::Scissor(rimWindow, view.size);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    GLfloat depths[2];
    glGetFloatv(GL_DEPTH_RANGE, depths);
    glDepthRangef(rimDepth, rimDepth);
    _rim.Use();
    gl::Set(_rim.Uniform("screen"), view.size);
    gl::Set(_rim.Uniform("reach"), reach);
    gl::Set(_rim.Uniform("tile"), static_cast<float>(tile));
    glUniform1i(_rim.Uniform("tiles"), 1);
    gl::Set(_rim.Uniform("color"), Rgba(outline.Color()));
    glDisable(GL_CULL_FACE);
    DrawSwollen(_rim, view, renderers, reach * RimCover + 1);
    glEnable(GL_CULL_FACE);
    glDepthRangef(depths[0], depths[1]);

    // A window may be composited by that channel.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void ModelPainter::DrawTiles(const View& view, int tile, const Rect& window) {
    _tiles->BindForDrawing();
    gl::Scissor(window, Vec2(_tiles->Size()));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _tiler.Use();
    gl::Set(_tiler.Uniform("screen"), view.size);
    gl::Set(_tiler.Uniform("tile"), static_cast<float>(tile));
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(view.size.x), static_cast<GLsizei>(view.size.y));
    glActiveTexture(GL_TEXTURE1);
    _tiles->Picture().Bind();
    glActiveTexture(GL_TEXTURE0);
}

void ModelPainter::DrawSwollen(const gl::Program& program, const View& view,
                               std::span<ModelRenderer* const> renderers, float width) {
    gl::Set(program.Uniform("screen"), view.size);
    gl::Set(program.Uniform("width"), width);
    for (const ModelRenderer* renderer : renderers) {
        if (renderer->IsEnabled()) {
            gl::Set(program.Uniform("localToClip"),
                    view.WorldToClip() * renderer->Owner().LocalToWorld());
            // Something that is only a pane of glass is outlined by that.
            const Upload& upload = Bind(renderer->Mesh());
            gl::DrawTriangles(0, upload.opaqueCount > 0 ? upload.opaqueCount : upload.indexCount);
        }
    }
}

const ModelPainter::Upload& ModelPainter::Bind(const Mesh& mesh) {
    const Upload& upload = _uploads.try_emplace(mesh.Fingerprint(), mesh).first->second;
    upload.geometry.Bind();
    return upload;
}

}  // namespace nightlark
