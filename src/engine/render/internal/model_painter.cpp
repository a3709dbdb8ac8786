/*
 * Draws models one at a time with a single shader, each lit by its own cube of six colours. `Bind`
 * uploads a mesh when its fingerprint first turns up, and renderers with the same mesh then share
 * that upload, as does `OutlinePainter`. An upload keeps opaque and transparent triangles in two
 * runs of one index list, and `Draw` picks the run by `faces`. Blending, depth and stencil are
 * left as the caller set them.
 */
#include "engine/render/internal/model_painter.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/internal/outline_painter.h"

namespace nightlark {
namespace {

// The shader does not read the fourth byte of `normal` and `finish`. It keeps each attribute on a
// boundary of four bytes.
struct Vertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 color;
    glm::u8vec4 finish;  // uses the main colour, glows, shine
};

// The light is worked out at the vertices. The squares of a unit normal's parts add up to 1, so
// they serve as weights for the cube's sides: (0.6, -0.8, 0) takes 0.36 of `cube[0]` and 0.64 of
// `cube[3]`. The light from the eye is joined as a root of squares, so it lifts the dark far more
// than the bright: facing the eye, a red of 0 becomes 0.39, but 1 only 1.07. Faces that glow skip
// the light, but not the haze.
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

constexpr std::string_view FragmentShader = R"(
in vec4 shade;
out vec4 result;

void main() {
    result = shade;
})";

glm::i8vec4 PackDirection(Vec3 direction) {
    // As signed bytes, which GL turns back into fractions: (0, 0.6, 0.8) becomes (0, 76, 102).
    // Rounding changes the length a little, so the shader normalizes again.
    return glm::round(Vec4(Normalized(direction), 0) * 127.0f);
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
        // Corners are not shared between faces, since the normal and the paint belong to the face.
        for (const Vec3& corner : mesh.Corners(face)) {
            vertices.push_back({corner, PackDirection(face.normal), ToBytes(Rgba(paint.color)),
                                ToBytes({paint.usesMainColor, paint.glows, paint.shine, 0})});
        }
        std::vector<std::uint32_t>& list = paint.IsTransparent() ? transparent : indices;
        // A fan around the first corner, which suits convex faces. Four corners from vertex 8 on
        // give 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t i = 2; i < face.cornerCount; ++i) {
            list.insert(list.end(), {first, first + i - 1, first + i});
        }
    }
    // Taken before the transparent indices are appended, so it is both the count of the opaque
    // ones and the start of the others.
    opaqueCount = indices.size();
    indices.insert(indices.end(), transparent.begin(), transparent.end());
    indexCount = indices.size();
    geometry.Fill(std::as_bytes(std::span(vertices)), indices);
}

ModelPainter::ModelPainter() : _lit(LitVertexShader, FragmentShader) {}

void ModelPainter::Draw(const View& view, std::span<const LitModel> models, Faces faces) {
    _lit.Use();
    gl::Set(_lit.Uniform("worldToClip"), view.WorldToClip());
    gl::Set(_lit.Uniform("eye"), view.eye.position);
    gl::Set(_lit.Uniform("haze"), view.Haze());
    // An alpha of 0 is how `OutlinePainter` later finds, in a copy of the screen, where an
    // outlined object shows.
    gl::Set(_lit.Uniform("opacity"), faces == Faces::Outlined ? 0.0f : 1.0f);
    const GLint localToWorld = _lit.Uniform("localToWorld");
    const GLint material = _lit.Uniform("material");
    const GLint cube = _lit.Uniform("cube");
    const GLint tint = _lit.Uniform("tint");
    for (const auto& [renderer, light, outline] : models) {
        const Upload& upload = Bind(renderer->Mesh());
        const Mat4& placement = renderer->Owner().LocalToWorld();
        // Without a material, the shine painted on a face still counts, as the shader takes the
        // greater of the two.
        const float shine = renderer->Material() ? renderer->Material()->shine : 0;
        gl::Set(localToWorld, placement);
        gl::Set(material, Vec4(Rgb(renderer->MainColor()), shine));
        // In the order that the shader reads: forward and backward along x, then y, then z.
        glUniform3fv(cube, light.size(), &light[0].x);
        // `outline` may be null except for outlined faces, the one case that looks into it.
        gl::Set(tint, faces == Faces::Outlined ? OutlinePainter::TintOf(*outline) : Vec4(0));
        // A mirrored object turns its faces over.
        glFrontFace(glm::determinant(glm::mat3(placement)) < 0 ? GL_CCW : GL_CW);
        // With 30 opaque indices out of 36, opaque and outlined drawing take the first 30, and
        // transparent drawing the 6 from index 30 on. A mesh without such faces gives a count of 0
        // and draws nothing.
        if (faces != Faces::Transparent) {
            gl::DrawTriangles(0, upload.opaqueCount);
        } else {
            gl::DrawTriangles(upload.opaqueCount, upload.indexCount - upload.opaqueCount);
        }
    }
    // Otherwise a mirrored model at the end would turn over the faces of whatever is drawn next.
    glFrontFace(GL_CW);
}

const ModelPainter::Upload& ModelPainter::Bind(const Mesh& mesh) {
    // The upload is built, in place, only if the fingerprint is new. Nothing here removes one, and
    // an unordered map does not move its elements as it grows, so the reference returned stays
    // good while the painter lives.
    const Upload& upload = _uploads.try_emplace(mesh.Fingerprint(), mesh).first->second;
    upload.geometry.Bind();
    return upload;
}

}  // namespace nightlark
