/*
 * Softens jagged outlines by drawing lines over them that mix in the colour from across the edge.
 * Add finds the edges of a mesh, kept from earlier calls by fingerprint, picks those that form an
 * outline or a crease from this eye, and queues them as pairs of vertices already cut to the view.
 * Draw sends the queue in one call and empties it, so all calls to Add for a picture come before
 * it. Blending and depth testing stay as the caller has set them.
 */
#include "engine/render/internal/edge_smoother.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/hasher.h"

namespace nightlark {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 edge;
uniform vec2 screenSize;
flat out vec4 line;
flat out vec2 pixelSize;

void main() {
    gl_Position = vec4(position, 1.0);
    pixelSize = 1.0 / screenSize;
    line = edge;
})";

constexpr std::string_view FragmentShader = R"(
flat in vec4 line;
flat in vec2 pixelSize;
uniform sampler2D picture;
out vec4 result;

void main() {
    float offset = dot(line.xy, gl_FragCoord.xy) + line.z;
    vec2 across = (gl_FragCoord.xy + sign(offset) * vec2(1.0 - line.w, line.w)) * pixelSize;
    result = vec4(textureLod(picture, vec2(across.x, 1.0 - across.y), 0.0).rgb, 0.5 - abs(offset));
})";

constexpr float ShortestLine = 7;  // pixels
/// Faces of one colour that meet at a flatter angle than this cosine's look alike.
constexpr float SoftAngle = 0.6f;
/// Lines are drawn this share of their distance nearer, or their own faces would hide them.
constexpr float Lift = 0.015f;

}  // namespace

EdgeSmoother::EdgeSmoother()
    : _program(VertexShader, FragmentShader),
      _geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {4, GL_FLOAT, offsetof(Vertex, line)}}) {}

void EdgeSmoother::Add(const View& view, Vec2 depths, const ModelRenderer& renderer,
                       const Culler* culler) {
    const float metresPerPixel = 2 * std::tan(glm::radians(view.fieldOfView) / 2) / view.size.y;
    const Mat4 localToClip = view.WorldToClip() * renderer.Owner().LocalToWorld();
    const Vec3 eye = renderer.Owner().ToLocal(view.eye.position);
    // The length that covers seven pixels at the nearest point of the mesh's bounds. Edges come
    // longest first, so the loop can stop at the first one below it.
    const float shortest = ShortestLine * metresPerPixel * renderer.Mesh().Bounds().DistanceTo(eye);
    for (const Edge& edge : EdgesOf(renderer.Mesh())) {
        if (edge.length < shortest) {
            break;
        }
        const int facesShown = (glm::dot(edge.normals[0], eye - edge.from) > 0) +
                               (glm::dot(edge.normals[1], eye - edge.from) > 0);
        // One face towards the eye and one away makes an outline. With both in sight the edge
        // matters only if it is sharp, and with none it is behind its own mesh.
        if (facesShown == 1 || (facesShown == 2 && edge.isCrease)) {
            AddLine(view, depths, localToClip * Vec4(edge.from, 1), localToClip * Vec4(edge.to, 1),
                    culler);
        }
    }
}

void EdgeSmoother::Draw(const gl::Texture& picture, Vec2 screenSize) {
    _geometry.Fill(std::as_bytes(std::span(_vertices)), {}, GL_STREAM_DRAW);
    picture.Bind();
    _program.Use();
    gl::Set(_program.Uniform("screenSize"), screenSize);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
}

const std::vector<EdgeSmoother::Edge>& EdgeSmoother::EdgesOf(const Mesh& mesh) {
    const auto [entry, isNew] = _edges.try_emplace(mesh.Fingerprint());
    std::vector<Edge>& edges = entry->second;
    if (!isNew) {
        return edges;
    }
    // The face across an edge runs along it the other way.
    std::unordered_map<std::uint64_t, std::size_t> unpaired;
    for (const Face& face : mesh.Faces()) {
        if (face.paint.IsTransparent()) {
            continue;
        }
        Vec3 from = mesh.Corners(face).back();
        for (const Vec3& to : mesh.Corners(face)) {
            // Extracting the partner uses it up, so a third face on the same edge starts a new
            // entry.
            if (const auto other = unpaired.extract(Hasher().Add(to, from).Value())) {
                Edge& edge = edges[other.mapped()];
                edge.normals[1] = face.normal;
                // Faces at a right angle have a cosine of 0 and make a crease, while a bend of 30
                // degrees has 0.87 and does not.
                edge.isCrease = glm::dot(edge.normals[0], face.normal) < SoftAngle;
            } else {
                unpaired[Hasher().Add(from, to).Value()] = edges.size();
                // The normal stands in for both faces until a partner turns up. An edge without
                // one therefore counts two faces shown or none.
                edges.push_back({from, to, glm::distance(from, to), {face.normal, face.normal}});
            }
            from = to;
        }
    }
    std::ranges::stable_sort(edges, std::greater(), &Edge::length);
    return edges;
}

void EdgeSmoother::AddLine(const View& view, Vec2 depths, Vec4 from, Vec4 to,
                           const Culler* culler) {
    // Cut to the view here, where it is cheaper than in the driver and keeps the numbers small.
    Vec2 shown(0, 1);
    // Takes a value that changes evenly along the line and narrows `shown` to where it is not
    // negative. From -1 to 3 the start moves to 0.25; from 3 to -1 the end moves to 0.75. If both
    // are negative the start moves to 1, which leaves nothing.
    const auto keepWhereAboveZero = [&](float atFrom, float atTo) {
        if (atFrom < 0) {
            shown.x = std::max(shown.x, atTo > 0 ? atFrom / (atFrom - atTo) : 1);
        } else if (atTo < 0) {
            shown.y = std::min(shown.y, atFrom / (atFrom - atTo));
        }
    };
    keepWhereAboveZero(from.w - view.nearest, to.w - view.nearest);
    for (const int axis : {0, 1}) {
        keepWhereAboveZero(from.w * 0.9999f - from[axis], to.w * 0.9999f - to[axis]);
        keepWhereAboveZero(from.w * 0.9999f + from[axis], to.w * 0.9999f + to[axis]);
    }
    if (shown.x >= shown.y) {
        return;
    }
    std::optional clips = std::array{Lerp(from, to, shown.x), Lerp(from, to, shown.y)};
    if (culler) {
        clips = culler->Trimmed(clips->front(), clips->back());
    }
    if (!clips) {
        return;
    }
    Vec3 ends[2];
    for (const int end : {0, 1}) {
        const Vec4 clip = (*clips)[end];
        // Widens the gap to the far end of the depth range by the lift: a depth of 0.9 becomes 1 -
        // 0.1 * 1.015 = 0.8985. The next line fits it into the range `depths`.
        const float depth = std::max(0.0f, 1 - (1 - clip.z / clip.w) / 2 * (1 + Lift));
        ends[end] = {Vec2(clip) / clip.w, Lerp(depths.x, depths.y, depth) * 2 - 1};
    }
    const Vec2 start = (Vec2(ends[0]) + 1.0f) * view.size / 2.0f;
    const Vec2 run = Vec2(ends[1] - ends[0]) * view.size / 2.0f;
    // Measured again in pixels, since cutting and slant may have shortened the line. It also rules
    // out a zero run before the division below.
    if (glm::dot(run, run) < ShortestLine * ShortestLine) {
        return;
    }
    const bool isLevel = std::abs(run.x) > std::abs(run.y);
    // Scaled so that the factor of the lesser direction is -1, which makes the shader's offset
    // count in whole pixels that way. A run of (10, 5) from (100, 40) gives (0.5, -1) and a
    // constant of -10, which is 0 at (104, 42).
    const Vec2 slope = isLevel ? Vec2(run.y / run.x, -1) : Vec2(-1, run.x / run.y);
    const Vec4 line(slope, -glm::dot(slope, start), isLevel);
    _vertices.push_back({ends[0], line});
    _vertices.push_back({ends[1], line});
}

}  // namespace nightlark
