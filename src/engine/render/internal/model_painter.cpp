#include "engine/render/internal/model_painter.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/outline.h"

namespace nightlark {
namespace {

struct Vertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 color;
    glm::u8vec4 finish;  // uses the main colour, glows, shine
};

constexpr std::string_view LitVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 finish;
uniform mat4 worldToClip;
uniform mat4 localToWorld;
uniform vec4 material;  // main colour, shine
uniform vec3 cube[6];
uniform vec3 eye;
uniform vec4 haze;
uniform vec4 tint;  // a colour, and how much of it shows
uniform float opacity;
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
    vec3 hazed = mix(lit, haze.rgb, clamp((gl_Position.w - 6.0) * haze.a, 0.0, 1.0));
    shade = vec4(mix(hazed, tint.rgb, tint.a), color.a * opacity);
})";

constexpr std::string_view PlacedVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 localToClip;
uniform vec4 color;
out vec4 shade;

void main() {
    gl_Position = localToClip * vec4(position, 1.0);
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
uniform vec2 screen;
uniform float reach;
uniform vec4 color;
out vec4 result;

// It never discards, so that the stencil and depth tests may run before it: the object's own
// pixels, what the hands cover, and each layer after the first over a pixel cost nothing. It
// samples at the corners of pixels, every other one across and up, that lie within its reach of
// the pixel's middle. Each sample is filtered from the four pixels around it, so it asks of four at
// once whether the object shows there.
void main() {
    vec2 here = floor(gl_FragCoord.xy);
    float limit = reach + 0.5;
    int first = -int(reach);
    result = vec4(0.0);
    for (int up = first; float(up) - 0.5 <= limit; up += 2) {
        float height = float(up) - 0.5;
        float span = sqrt(max(limit * limit - height * height, 0.0));
        for (int across = first + 2 * int(ceil((0.5 - span - float(first)) / 2.0));
             float(across) - 0.5 <= span; across += 2) {
            vec2 corner = here + vec2(across, up);
            if (textureLod(picture, vec2(corner.x, screen.y - corner.y) / screen, 0.0).a < 1.0) {
                result = color;
                return;
            }
        }
    }
})";

// One triangle over all of what is drawn into.
constexpr std::string_view FillVertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
})";

// Each texel stands for two rows of half a tile of the screen, so that a software renderer spreads
// the work over more of its threads. It holds the first and the end of the columns where the object
// shows in them, as shares of the half rounded outward, 1 in its third channel if the object fills
// them, and 1 in its fourth if it shows in them at all. It asks of the columns in pairs, between
// which each sample falls. Past the screen's edges, the picture is as at them.
constexpr std::string_view RowsFragmentShader = R"(
uniform sampler2D picture;  // the screen upside down
uniform float width;        // pixels across a half
out vec4 result;

void main() {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 texel = floor(gl_FragCoord.xy);
    float y = size.y - (texel.y * 2.0 + 1.0);
    float first = width;
    float end = 0.0;
    float isFull = 1.0;
    for (int pair = 0; pair < int(width) / 2; ++pair) {
        float x = texel.x * width + float(pair * 2 + 1);
        float alpha = textureLod(picture, vec2(x, y) / size, 0.0).a;
        if (alpha < 1.0) {
            first = min(first, float(pair * 2));
            end = float(pair * 2 + 2);
        }
        if (alpha > 0.0) {
            isFull = 0.0;
        }
    }
    result = end == 0.0 ? vec4(0.0)
                        : vec4(floor(first / width * 255.0) / 255.0,
                               ceil(end / width * 255.0) / 255.0, isFull, 1.0);
})";

/// In the depth buffer's smallest steps.
constexpr float OutlineOffset = 4;

/// Pixels across the least tile that the rims' search is planned by. It is even, and so is half of
/// it.
constexpr int MinimumTile = 16;

/// How much the tint over the object shows.
constexpr float TintShare = 0.08f;

Vec4 TintOf(const Outline& outline) {
    return Vec4(Rgb(outline.Color()), TintShare);
}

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

/// From pixels on the screen, at the middle of the depth range.
Mat4 PixelsToClip(const View& view) {
    return glm::ortho(0.0f, view.size.x, 0.0f, view.size.y);
}

float ReachOf(const View& view, const Outline& outline) {
    return outline.Width() * view.size.y / 720;
}

/// Of the models that it outlines.
Bounds BoundsOf(const Outline& outline) {
    Bounds bounds;
    for (const ModelRenderer* renderer : outline.Owner().FindAllInChildren<ModelRenderer>()) {
        const Bounds own = renderer->WorldBounds();
        if (renderer->IsEnabled() && !own.IsEmpty()) {
            bounds.Include(own.min);
            bounds.Include(own.max);
        }
    }
    return bounds;
}

}  // namespace

ModelPainter::Upload::Upload(const Mesh& mesh)
    : geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                {4, GL_BYTE, offsetof(Vertex, normal)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish)}}) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> transparent;
    for (const Face& face : mesh.Faces()) {
        const Paint& paint = face.paint;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& corner : mesh.Corners(face)) {
            vertices.push_back({corner, PackDirection(face.normal), ToBytes(Rgba(paint.color)),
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
      _plain(PlacedVertexShader, FragmentShader),
      _rim(PlacedVertexShader, RimFragmentShader),
      _rowMarker(FillVertexShader, RowsFragmentShader),
      _rectangles(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {}

void ModelPainter::Draw(const View& view, std::span<const LitModel> models, Faces faces) {
    _lit.Use();
    gl::Set(_lit.Uniform("worldToClip"), view.WorldToClip());
    gl::Set(_lit.Uniform("eye"), view.eye.position);
    gl::Set(_lit.Uniform("haze"), view.Haze());
    gl::Set(_lit.Uniform("opacity"), faces == Faces::Outlined ? 0.0f : 1.0f);
    const GLint localToWorld = _lit.Uniform("localToWorld");
    const GLint material = _lit.Uniform("material");
    const GLint cube = _lit.Uniform("cube");
    const GLint tint = _lit.Uniform("tint");
    for (const auto& [renderer, light, outline] : models) {
        const Upload& upload = Bind(renderer->Mesh());
        const Mat4& placement = renderer->Owner().LocalToWorld();
        const float shine = renderer->Material() ? renderer->Material()->shine : 0;
        gl::Set(localToWorld, placement);
        gl::Set(material, Vec4(Rgb(renderer->MainColor()), shine));
        glUniform3fv(cube, light.size(), &light[0].x);
        gl::Set(tint, faces == Faces::Outlined ? TintOf(*outline) : Vec4(0));
        // A mirrored object turns its faces over.
        glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
        if (faces != Faces::Transparent) {
            gl::DrawTriangles(0, upload.opaqueCount);
        } else {
            gl::DrawTriangles(upload.opaqueCount, upload.indexCount - upload.opaqueCount);
        }
    }
    glFrontFace(GL_CW);
}

// The offset lets it win over the object's own faces, which were drawn by another shader and so
// come out at a slightly other depth.
void ModelPainter::MarkOutlined(const View& view, const Outline& outline,
                                std::span<const LitModel> drawn) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -OutlineOffset);
    glBlendColor(0, 0, 0, TintShare);
    glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA, GL_ZERO, GL_ZERO);
    _plain.Use();
    gl::Set(_plain.Uniform("color"), TintOf(outline));
    for (const ModelRenderer* renderer : outline.Owner().FindAllInChildren<ModelRenderer>()) {
        const bool isMarked = std::ranges::any_of(drawn, [&](const LitModel& model) {
            return model.renderer == renderer && Bind(renderer->Mesh()).opaqueCount > 0;
        });
        if (renderer->IsEnabled() && !isMarked) {
            const Mat4& placement = renderer->Owner().LocalToWorld();
            gl::Set(_plain.Uniform("localToClip"), view.WorldToClip() * placement);
            glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
            // Something that is only a pane of glass is outlined by that.
            const Upload& upload = Bind(renderer->Mesh());
            gl::DrawTriangles(0, upload.opaqueCount > 0 ? upload.opaqueCount : upload.indexCount);
        }
    }
    glFrontFace(GL_CW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ModelPainter::PrepareRims(const View& view, std::span<const Outline* const> outlines,
                               const gl::Texture& picture) {
    _tiles.clear();
    Bounds bounds;
    float widest = 0;
    for (const Outline* outline : outlines) {
        const Bounds own = BoundsOf(*outline);
        if (!own.IsEmpty()) {
            bounds.Include(own.min);
            bounds.Include(own.max);
            widest = std::max(widest, ReachOf(view, *outline));
        }
    }
    if (bounds.IsEmpty()) {
        return;
    }
    // A pixel of a rim lies in a tile next to the one where the pixel that it is beside shows.
    _tile = std::max(MinimumTile, 4 * static_cast<int>(std::ceil((widest + 2) / 4)));
    const int pairs = _tile / 2;
    const glm::ivec2 tileCount = (glm::ivec2(view.size) + _tile - 1) / _tile;
    const Rect window = WindowOf(view, bounds, 1);
    _firstTile = glm::ivec2(glm::floor(window.min * view.size)) / _tile;
    _tileSpan = glm::ivec2(glm::ceil(window.Max() * view.size)) / _tile - _firstTile + 1;
    _tileSpan = glm::min(_tileSpan, tileCount - _firstTile);

    const glm::ivec2 rowCount(tileCount.x * 2, tileCount.y * pairs);
    if (!_rows || _rows->Size() != rowCount) {
        _rows.emplace(rowCount);
    }
    _rows->BindForDrawing();
    gl::Scissor(RectBetween(Vec2(_firstTile) / Vec2(tileCount),
                            Vec2(_firstTile + _tileSpan) / Vec2(tileCount)),
                Vec2(rowCount));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    picture.Bind();
    _smooth.Bind(0);
    _rowMarker.Use();
    gl::Set(_rowMarker.Uniform("width"), static_cast<float>(_tile) / 2);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl::Sampler::Unbind(0);
    glDisable(GL_SCISSOR_TEST);
    const std::vector<glm::u8vec4> rows = _rows->Read({_firstTile.x * 2, _firstTile.y * pairs},
                                                      {_tileSpan.x * 2, _tileSpan.y * pairs});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(view.size.x), static_cast<GLsizei>(view.size.y));
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);

    _tiles.assign(static_cast<std::size_t>(_tileSpan.x) * _tileSpan.y, {});
    for (int y = 0; y < _tileSpan.y; ++y) {
        for (int x = 0; x < _tileSpan.x; ++x) {
            Tile& tile = _tiles[y * _tileSpan.x + x];
            tile.isFull = true;
            for (int pair = 0; pair < pairs; ++pair) {
                const glm::u8vec4* halves = &rows[((y * pairs + pair) * _tileSpan.x + x) * 2];
                tile.isFull = tile.isFull && halves[0].b > 0 && halves[1].b > 0;
                if (halves[0].a == 0 && halves[1].a == 0) {
                    continue;
                }
                const int half = _tile / 2;
                const int first =
                    halves[0].a > 0 ? halves[0].r * half / 255 : half + halves[1].r * half / 255;
                const int end = halves[1].a > 0 ? half + (halves[1].g * half + 254) / 255
                                                : (halves[0].g * half + 254) / 255;
                tile.low = tile.isMarked ? glm::min(tile.low, glm::ivec2(first, pair * 2))
                                         : glm::ivec2(first, pair * 2);
                tile.high = tile.isMarked ? glm::max(tile.high, glm::ivec2(end, pair * 2 + 2))
                                          : glm::ivec2(end, pair * 2 + 2);
                tile.isMarked = true;
            }
        }
    }
}

void ModelPainter::DrawOutline(const View& view, const Outline& outline, const gl::Texture& picture,
                               float rimDepth) {
    const Bounds bounds = BoundsOf(outline);
    if (bounds.IsEmpty()) {
        return;
    }
    const float reach = ReachOf(view, outline);

    // The marked pixels get their alpha back, and a 2 in the stencil buffer that keeps the rim off
    // them.
    const Rect window = WindowOf(view, bounds, reach + 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    _plain.Use();
    gl::Set(_plain.Uniform("localToClip"), PixelsToClip(view));
    gl::Set(_plain.Uniform("color"), Vec4(1));
    const Vec2 low = window.min * view.size;
    const Vec2 high = window.Max() * view.size;
    const std::array<Vec2, 4> corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    DrawRectangles(corners);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);

    const std::vector<Vec2> areas = RimAreas(reach);
    if (areas.empty()) {
        glEnable(GL_CULL_FACE);
        return;
    }
    gl::Scissor(window, view.size);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    GLfloat depths[2];
    glGetFloatv(GL_DEPTH_RANGE, depths);
    glDepthRangef(rimDepth, rimDepth);
    _rim.Use();
    gl::Set(_rim.Uniform("localToClip"), PixelsToClip(view));
    gl::Set(_rim.Uniform("screen"), view.size);
    gl::Set(_rim.Uniform("reach"), reach);
    gl::Set(_rim.Uniform("color"), Rgba(outline.Color()));
    picture.Bind();
    _smooth.Bind(0);
    DrawRectangles(areas);
    glEnable(GL_CULL_FACE);
    glDepthRangef(depths[0], depths[1]);
    glDisable(GL_SCISSOR_TEST);
    gl::Sampler::Unbind(0);
}

void ModelPainter::DrawRectangles(std::span<const Vec2> corners) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < corners.size(); corner += 4) {
        indices.insert(indices.end(),
                       {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    _rectangles.Fill(std::as_bytes(corners), indices, GL_STREAM_DRAW);
    gl::DrawTriangles(0, indices.size());
}

// Around each tile where marked pixels show beside others, the box around them, grown by the rim's
// reach, and by a little more for the pixels whose middles lie on its edge. A tile among full ones
// has no rim pixel near it.
std::vector<Vec2> ModelPainter::RimAreas(float reach) const {
    const auto isFull = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < _tileSpan.x && y < _tileSpan.y &&
               _tiles[y * _tileSpan.x + x].isFull;
    };
    const float grown = reach + 1;
    std::vector<Vec2> corners;
    for (int y = 0; y < _tileSpan.y; ++y) {
        for (int x = 0; x < _tileSpan.x; ++x) {
            const Tile& tile = _tiles[y * _tileSpan.x + x];
            if (!tile.isMarked) {
                continue;
            }
            bool isInside = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    isInside = isInside && isFull(x + dx, y + dy);
                }
            }
            if (isInside) {
                continue;
            }
            const Vec2 origin((_firstTile + glm::ivec2(x, y)) * _tile);
            const Vec2 low = origin + Vec2(tile.low) - grown;
            const Vec2 high = origin + Vec2(tile.high) + grown;
            corners.insert(corners.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
        }
    }
    return corners;
}

const ModelPainter::Upload& ModelPainter::Bind(const Mesh& mesh) {
    const Upload& upload = _uploads.try_emplace(mesh.Fingerprint(), mesh).first->second;
    upload.geometry.Bind();
    return upload;
}

}  // namespace nightlark
