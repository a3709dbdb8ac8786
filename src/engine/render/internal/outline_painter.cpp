#include "engine/render/internal/outline_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "engine/render/outline.h"

namespace nightlark {
namespace {

constexpr std::string_view PlacedVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 localToClip;

void main() {
    gl_Position = localToClip * vec4(position, 1.0);
})";

constexpr std::string_view PlainFragmentShader = R"(
uniform vec4 color;
out vec4 result;

void main() {
    result = color;
})";

// One triangle over all of what is drawn into.
constexpr std::string_view FillVertexShader = R"(
void main() {
    gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 4.0 - 1.0, 0.0, 1.0);
})";

// Each texel holds 32 pixels of a row of the screen, a bit each, set where an object shows. Past
// the screen's right edge, the picture is as at it.
constexpr std::string_view BitsFragmentShader = R"(
precision highp int;  // the bits of a word
uniform sampler2D picture;  // the screen upside down; its alpha is 0 where an object shows
out highp uint result;

void main() {
    ivec2 size = textureSize(picture, 0);
    ivec2 texel = ivec2(gl_FragCoord.xy);
    int y = size.y - 1 - texel.y;
    uint bits = 0u;
    for (int bit = 0; bit < 32; ++bit) {
        int x = min(texel.x * 32 + bit, size.x - 1);
        bits |= texelFetch(picture, ivec2(x, y), 0).a < 1.0 ? 1u << uint(bit) : 0u;
    }
    result = bits;
})";

// What the shaders that read the bits share.
constexpr std::string_view WordsOfBits = R"(
precision highp int;  // the bits of a word

// The bits of a word that stand for pixels from `low` to `high` of its row.
uint Within(int word, int low, int high) {
    uint mask = word == low >> 5 ? ~0u << uint(low & 31) : ~0u;
    return word == high >> 5 ? mask & ~0u >> uint(31 - (high & 31)) : mask;
}
)";

// Where each tile's texel lies. Each row of the screen's tiles takes a run of texels, as long as
// the least power of two that holds it, and the runs follow one another along the texture's rows.
// So a renderer that shares out what it draws by blocks of pixels shares out the tiles among many
// blocks, rather than the few that a texture shaped like the screen would cover.
constexpr std::string_view TileLayout = R"(
uniform int runBits;   // a run is 2^runBits texels long
uniform int lineBits;  // and a row of the texture 2^lineBits

ivec2 TexelOf(ivec2 at) {
    int index = at.y << runBits | at.x;
    return ivec2(index & ((1 << lineBits) - 1), index >> lineBits);
}

ivec2 TileAt(ivec2 texel) {
    int index = texel.y << lineBits | texel.x;
    return ivec2(index & ((1 << runBits) - 1), index >> runBits);
}
)";

// Each texel stands for a tile, and holds the box of its marks: the least pixel across and up from
// the tile's corner in its first two channels, and the most in the other two. The first channel's
// top bit is set if the object fills the tile. A tile without marks has its box far beyond it. It
// asks of each row of the tile from the words of bits that the row's part lies in. Past the
// screen's top edge, the picture is as at it. Only the tiles that the rims look into are found;
// the other texels of those rows of the texture, and those past the end of each run, keep what
// they held.
constexpr std::string_view TilesFragmentShader = R"(
uniform highp usampler2D bits;
uniform int tile;  // pixels across
uniform ivec2 first;  // the first tile that the rims look into
uniform ivec2 end;  // and the tile past their last
out highp uvec4 result;

void main() {
    ivec2 size = textureSize(bits, 0);
    ivec2 at = TileAt(ivec2(gl_FragCoord.xy));
    if (any(lessThan(at, first)) || any(greaterThanEqual(at, end))) {
        discard;
    }
    int low = at.x * tile;
    int high = min(low + tile, size.x * 32) - 1;
    ivec2 least = ivec2(0x7FFF);
    ivec2 most = ivec2(0);
    bool isFull = true;
    for (int word = low >> 5; word <= high >> 5; ++word) {
        uint mask = Within(word, low, high);
        uint columns = 0u;  // that hold marks
        for (int row = 0; row < tile; ++row) {
            int y = min(at.y * tile + row, size.y - 1);
            uint marks = texelFetch(bits, ivec2(word, y), 0).r & mask;
            isFull = isFull && marks == mask;
            columns |= marks;
            least.y = marks != 0u ? min(least.y, row) : least.y;
            most.y = marks != 0u ? max(most.y, row) : most.y;
        }
        if (columns != 0u) {
            // The lowest bit is a power of two, which a float holds exactly. The highest may come
            // out one too high, which only grows the box.
            int lowest = int(round(log2(float(columns & (~columns + 1u)))));
            int highest = int(log2(float(columns)) + 0.01);
            least.x = min(least.x, word * 32 + lowest - low);
            most.x = max(most.x, word * 32 + highest - low);
        }
    }
    result = uvec4(uvec2(least) | uvec2(isFull ? 0x8000u : 0u, 0u), uvec2(most));
})";

// What the shaders that read the tiles share.
constexpr std::string_view TilesOfMarks = R"(
uniform highp usampler2D tiles;  // each tile's box of marks, and whether the object fills it
uniform ivec2 grid;  // tiles across and up the screen
uniform int tile;  // pixels across

// The box of the tile at `at`, which lies on the screen.
uvec4 BoxOf(ivec2 at) {
    return texelFetch(tiles, TexelOf(at), 0);
}

ivec2 Least(uvec4 box) {
    return ivec2(box.r & 0x7FFFu, box.g);
}

bool HoldsMarks(uvec4 box) {
    return Least(box).x <= int(box.b);
}

bool IsFull(uvec4 box) {
    return box.r >= 0x8000u;
}
)";

// Each point covers a tile of the window, or a piece of one where points cannot be that large, and
// is left out unless the tile may hold a rim: some tile around it holds marks, and the object does
// not fill it, which the stencil would then keep the rim off anyway. The points' middles all lie in
// the viewport, which covers whole tiles.
constexpr std::string_view TileVertexShader = R"(
uniform ivec2 first;
uniform int across;  // tiles in a row of the window
uniform int pieces;  // points across a tile

void main() {
    int index = gl_VertexID / (pieces * pieces);
    int piece = gl_VertexID % (pieces * pieces);
    ivec2 at = first + ivec2(index % across, index / across);
    vec2 middle = (vec2(piece % pieces, piece / pieces) + 0.5) / float(pieces);
    bool isNear = false;
    for (int up = -1; up <= 1; ++up) {
        for (int side = -1; side <= 1; ++side) {
            isNear = isNear || HoldsMarks(BoxOf(clamp(at + ivec2(side, up), ivec2(0), grid - 1)));
        }
    }
    bool isShown = isNear && !IsFull(BoxOf(at));
    gl_PointSize = float(tile / pieces);
    gl_Position = isShown ? vec4((vec2(at) + middle) / vec2(grid) * 2.0 - 1.0, 0.0, 1.0)
                          : vec4(2.0, 2.0, 2.0, 1.0);
})";

// The rim is every pixel within its width of one where the object shows, so it is as wide under a
// base that meets the floor, or along an edge that meets a frame, as anywhere else, and it leaves
// out what stands in front of the object.
//
// It covers the tiles of the object's window that may hold it, and it never discards, so that the
// stencil and depth tests may run before it: the object's own pixels, what the hands cover, and
// each layer after the first over a pixel cost nothing. Whatever a pixel's rim looks at lies in the
// four tiles around the corner of tiles nearest to it, so their boxes of marks tell whether there
// is anything to look for. Where there is, it asks of each row within its reach whether a mark
// lies on the span of the row that is, from the words of bits that the span lies in.
constexpr std::string_view RimFragmentShader = R"(
uniform highp usampler2D bits;
uniform ivec2 screen;
uniform float reach;
uniform vec4 color;
out vec4 result;

// Whether the box of marks of the tile at `at`, or of the nearest tile on the screen, lies within
// reach of `here`.
bool IsNear(ivec2 at, ivec2 here) {
    at = clamp(at, ivec2(0), grid - 1);
    uvec4 box = BoxOf(at);
    vec2 least = vec2(at * tile + Least(box));
    vec2 most = vec2(at * tile + ivec2(box.ba));
    vec2 gap = max(max(least - vec2(here), vec2(here) - most), 0.0);
    return dot(gap, gap) <= (reach + 0.5) * (reach + 0.5);
}

void main() {
    result = vec4(0.0);
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 corner = (here + tile / 2) / tile;
    if (!IsNear(corner - 1, here) && !IsNear(corner - ivec2(0, 1), here) &&
        !IsNear(corner - ivec2(1, 0), here) && !IsNear(corner, here)) {
        return;
    }
    float limit = reach + 0.5;
    int rows = int(limit);
    for (int y = max(here.y - rows, 0); y <= min(here.y + rows, screen.y - 1); ++y) {
        float room = limit * limit - float((y - here.y) * (y - here.y));
        // A root that comes out a little short would leave out the pixel on the disc's edge.
        int span = int(sqrt(room));
        span += float((span + 1) * (span + 1)) <= room ? 1 : 0;
        int low = max(here.x - span, 0);
        int high = min(here.x + span, screen.x - 1);
        for (int word = low >> 5; word <= high >> 5; ++word) {
            if ((texelFetch(bits, ivec2(word, y), 0).r & Within(word, low, high)) != 0u) {
                result = color;
                return;
            }
        }
    }
})";

/// In the depth buffer's smallest steps.
constexpr float OutlineOffset = 4;

/// Pixels across the least tile that the marks are looked for in.
constexpr int MinimumTile = 16;

/// The texture of the tiles is at least 2^LineBits texels wide, which spans 16 of a software
/// renderer's blocks, 64 pixels across.
constexpr int LineBits = 10;

/// Pixels of a row to a texel of the bits.
constexpr int WordBits = 32;

/// How much the tint over the object shows.
constexpr float TintShare = 0.08f;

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

/// Where its rim may be, in fractions of the screen.
std::optional<Rect> RimWindowOf(const View& view, const Outline& outline) {
    const Bounds bounds = BoundsOf(outline);
    if (bounds.IsEmpty()) {
        return std::nullopt;
    }
    // The pixels whose middles lie on its edge take a little more.
    return WindowOf(view, bounds, ReachOf(view, outline) + 1);
}

}  // namespace

OutlinePainter::OutlinePainter(ModelPainter& models)
    : _models(models),
      _plain(PlacedVertexShader, PlainFragmentShader),
      _bitFinder(FillVertexShader, BitsFragmentShader),
      _tileFinder(FillVertexShader,
                  std::string(WordsOfBits).append(TileLayout).append(TilesFragmentShader)),
      _rim(std::string(TileLayout).append(TilesOfMarks).append(TileVertexShader),
           std::string(WordsOfBits)
               .append(TileLayout)
               .append(TilesOfMarks)
               .append(RimFragmentShader)) {
    // The least that a driver must draw is a point of one pixel.
    GLfloat sizes[2];
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, sizes);
    _largestPoint = std::max(1, static_cast<int>(sizes[1]));
}

Vec4 OutlinePainter::TintOf(const Outline& outline) {
    return Vec4(Rgb(outline.Color()), TintShare);
}

// The offset lets it win over the object's own faces, which were drawn by another shader and so
// come out at a slightly other depth.
void OutlinePainter::Mark(const View& view, const Outline& outline,
                          std::span<const LitModel> drawn) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -OutlineOffset);
    glBlendColor(0, 0, 0, TintShare);
    glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA, GL_ZERO, GL_ZERO);
    _plain.Use();
    gl::Set(_plain.Uniform("color"), TintOf(outline));
    for (const ModelRenderer* renderer : outline.Owner().FindAllInChildren<ModelRenderer>()) {
        const bool isMarked = std::ranges::any_of(drawn, [&](const LitModel& model) {
            return model.renderer == renderer && _models.Bind(renderer->Mesh()).opaqueCount > 0;
        });
        if (renderer->IsEnabled() && !isMarked) {
            const Mat4& placement = renderer->Owner().LocalToWorld();
            gl::Set(_plain.Uniform("localToClip"), view.WorldToClip() * placement);
            glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
            // Something that is only a pane of glass is outlined by that.
            const ModelPainter::Upload& upload = _models.Bind(renderer->Mesh());
            gl::DrawTriangles(0, upload.opaqueCount > 0 ? upload.opaqueCount : upload.indexCount);
        }
    }
    glFrontFace(GL_CW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void OutlinePainter::FindMarks(const View& view, std::span<const Outline* const> outlines,
                               const gl::Texture& picture) {
    std::optional<Rect> windows;
    float widest = 0;
    for (const Outline* outline : outlines) {
        if (const std::optional<Rect> window = RimWindowOf(view, *outline)) {
            windows = windows ? RectBetween(glm::min(windows->min, window->min),
                                            glm::max(windows->Max(), window->Max()))
                              : *window;
            widest = std::max(widest, ReachOf(view, *outline));
        }
    }
    if (!windows) {
        return;
    }
    // A rim's pixel looks at pixels up to this far across and up, which then lie within half a
    // tile.
    const int farthest = static_cast<int>(std::ceil(widest)) + 1;
    _tile = std::max(MinimumTile, 2 * farthest);
    const glm::ivec2 screen(view.size);
    _grid = (screen + _tile - 1) / _tile;
    _runBits = std::bit_width(static_cast<unsigned>(_grid.x - 1));
    _lineBits = std::max(LineBits, _runBits);
    const glm::ivec2 texels(1 << _lineBits, TexelOf(_grid - 1).y + 1);
    const glm::ivec2 wordCount((screen.x + WordBits - 1) / WordBits, screen.y);
    if (!_tiles || _tiles->Size() != texels || _bits->Size() != wordCount) {
        _tiles.emplace(texels, GL_RGBA16UI);
        _bits.emplace(wordCount, GL_R32UI);
    }
    // And the tiles around them, which the rims look into.
    const auto [first, span] = TilesOf(*windows, view, 1);
    const glm::ivec2 low = first * _tile;
    const glm::ivec2 high = glm::min((first + span) * _tile, screen);

    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    _bits->BindForDrawing();
    glScissor(low.x / WordBits, low.y, (high.x + WordBits - 1) / WordBits - low.x / WordBits,
              high.y - low.y);
    picture.Bind();
    _bitFinder.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // The rows of texels that hold those tiles.
    _tiles->BindForDrawing();
    const int lowest = TexelOf(first).y;
    glScissor(0, lowest, texels.x, TexelOf(first + span - 1).y + 1 - lowest);
    _bits->Picture().Bind();
    _tileFinder.Use();
    glUniform1i(_tileFinder.Uniform("tile"), _tile);
    SetLayout(_tileFinder);
    glUniform2i(_tileFinder.Uniform("first"), first.x, first.y);
    glUniform2i(_tileFinder.Uniform("end"), first.x + span.x, first.y + span.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

glm::ivec2 OutlinePainter::TexelOf(glm::ivec2 tile) const {
    const int index = tile.y << _runBits | tile.x;
    return {index & ((1 << _lineBits) - 1), index >> _lineBits};
}

void OutlinePainter::SetLayout(const gl::Program& program) const {
    glUniform1i(program.Uniform("runBits"), _runBits);
    glUniform1i(program.Uniform("lineBits"), _lineBits);
}

std::pair<glm::ivec2, glm::ivec2> OutlinePainter::TilesOf(const Rect& window, const View& view,
                                                          int margin) const {
    const glm::ivec2 first =
        glm::max(glm::ivec2(glm::floor(window.min * view.size)) / _tile - margin, glm::ivec2(0));
    const glm::ivec2 end = glm::min(
        (glm::ivec2(glm::ceil(window.Max() * view.size)) + _tile - 1) / _tile + margin, _grid);
    return {first, glm::max(end - first, glm::ivec2(0))};
}

// The widest goes first, so that where the windows of two overlap, the narrower takes no pixel
// that the wider would have rimmed.
void OutlinePainter::DrawRims(const View& view, std::span<const Outline* const> outlines,
                              float rimDepth) {
    if (!_tiles) {
        return;
    }
    std::vector<const Outline*> widestFirst(outlines.begin(), outlines.end());
    std::ranges::stable_sort(widestFirst, std::greater(), &Outline::Width);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    _bits->Picture().Bind();
    glActiveTexture(GL_TEXTURE1);
    _tiles->Picture().Bind();
    glActiveTexture(GL_TEXTURE0);
    glClearColor(0, 0, 0, 1);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    GLfloat depths[2];
    glGetFloatv(GL_DEPTH_RANGE, depths);
    glDepthRangef(rimDepth, rimDepth);
    _rim.Use();
    glUniform1i(_rim.Uniform("tiles"), 1);
    const glm::ivec2 covered = _grid * _tile;
    glViewport(0, 0, covered.x, covered.y);
    glUniform2i(_rim.Uniform("grid"), _grid.x, _grid.y);
    SetLayout(_rim);
    glUniform2i(_rim.Uniform("screen"), static_cast<GLint>(view.size.x),
                static_cast<GLint>(view.size.y));
    glUniform1i(_rim.Uniform("tile"), _tile);
    // Some count of pieces up to a tile's width divides it.
    int pieces = 1;
    while (_tile / pieces > _largestPoint || _tile % pieces != 0) {
        ++pieces;
    }
    glUniform1i(_rim.Uniform("pieces"), pieces);
    for (const Outline* outline : widestFirst) {
        const std::optional<Rect> window = RimWindowOf(view, *outline);
        if (!window) {
            continue;
        }
        gl::Scissor(window, view.size);
        // The marked pixels get their alpha back. Their 1 in the stencil buffer keeps the rim off
        // them.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

        gl::Set(_rim.Uniform("reach"), ReachOf(view, *outline));
        gl::Set(_rim.Uniform("color"), Rgba(outline->Color()));
        const auto [first, span] = TilesOf(*window, view, 0);
        glUniform2i(_rim.Uniform("first"), first.x, first.y);
        glUniform1i(_rim.Uniform("across"), span.x);
        glDrawArrays(GL_POINTS, 0, span.x * span.y * pieces * pieces);
    }
    glViewport(0, 0, static_cast<GLsizei>(view.size.x), static_cast<GLsizei>(view.size.y));
    glDepthRangef(depths[0], depths[1]);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace nightlark
