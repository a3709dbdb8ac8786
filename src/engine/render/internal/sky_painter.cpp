/*
 * Builds the night sky as one list of coloured triangles and draws it with a single call. The
 * triangles are made on the processor when the night differs from the one already in the geometry;
 * otherwise a frame only sets the matrix and draws. Gradient, moon and stars are added in that
 * order, which decides what covers what.
 */
#include "engine/render/internal/sky_painter.h"

#include <cstddef>
#include <numeric>

#include "engine/base/random.h"

namespace nightlark {
namespace {

// A w of 0 keeps the eye's position out of the result, so the sky turns with the eye but never
// comes nearer. The depth is set just short of the far plane, where it is not clipped.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec3 color;
uniform mat4 worldToClip;
out vec3 shade;

void main() {
    gl_Position = worldToClip * vec4(direction * 100.0, 0.0);
    gl_Position.z = gl_Position.w * 0.9999;
    shade = color;
})";

constexpr std::string_view FragmentShader = R"(
in vec3 shade;
out vec4 result;

void main() {
    result = vec4(shade, 1.0);
})";

const Vec3 MoonColor{0.93f, 0.95f, 1.0f};

struct Vertex {
    Vec3 direction;
    Vec3 color;
};

/// Later triangles cover earlier ones.
class Sky {
public:
    std::vector<Vertex> triangles;

    explicit Sky(const Night& night) : _night(night) {
        // The rings crowd towards 90 degrees, where the gradient bends most. Below the horizon the
        // colour is constant, so two wide bands do.
        AddRings(WorldUp, {0, 30, 50, 62, 72, 80, 86, 90, 135, 180}, 16,
                 [&](Vec3 direction, float) { return Gradient(direction); });
        AddMoon(Normalized(night.moonDirection));
        AddStars();
    }

private:
    Vec3 Gradient(Vec3 direction) const {
        return Lerp(Rgb(_night.zenith), Rgb(_night.horizon),
                    std::pow(1 - Clamp01(direction.y), 2.5f));
    }

    /// Bands around an axis, between the angles given in degrees.
    template <class Paint>
    void AddRings(Vec3 axis, const std::vector<float>& angles, int sides, const Paint& paint) {
        const Vec3 side = Normalized(glm::cross(axis, Vec3(0.6f, 0.01f, 0.8f)));
        const auto at = [&](std::size_t ring, int step) {
            // The remainder makes the last step reuse the first one's angle: step 16 of 16 gives
            // 0, not 360, and the ring closes without a crack.
            const Vec3 direction = AngleAxis(360.0f * (step % sides) / sides, axis) *
                                   AngleAxis(angles[ring], side) * axis;
            return Vertex{direction, paint(direction, angles[ring])};
        };
        for (std::size_t ring = 1; ring < angles.size(); ++ring) {
            for (int step = 0; step < sides; ++step) {
                triangles.insert(triangles.end(),
                                 {at(ring - 1, step), at(ring, step), at(ring, step + 1)});
                // A ring at angle 0 is a single point, so its band needs one triangle for each
                // side instead of two.
                if (angles[ring - 1] > 0) {
                    triangles.insert(triangles.end(), {at(ring - 1, step), at(ring, step + 1),
                                                       at(ring - 1, step + 1)});
                }
            }
        }
    }

    void AddDisc(Vec3 direction, float radius, int sides, Vec3 color) {
        AddRings(direction, {0, radius}, sides, [&](Vec3, float) { return color; });
    }

    void AddMoon(Vec3 moon) {
        // The glow falls to nothing at 17 degrees, so its outer ring meets the gradient without an
        // edge.
        AddRings(moon, {0, 3, 5, 8, 12, 17}, 20, [&](Vec3 direction, float angle) {
            return Gradient(direction) + Vec3(0.2f, 0.26f, 0.4f) * std::pow(1 - angle / 17, 2.5f);
        });
        AddDisc(moon, 2.8f, 20, MoonColor);
        const Quat facing = LookRotation(moon);
        for (const Vec3& crater :
             {Vec3(-1, 0.8f, 0.7f), Vec3(0.9f, -1.1f, 0.5f), Vec3(1.2f, 0.9f, 0.3f)}) {
            AddDisc(facing * FromEuler({crater.y, crater.x, 0}) * WorldForward, crater.z, 9,
                    MoonColor * Vec3(0.84f, 0.86f, 0.92f));
        }
    }

    void AddStars() {
        // With a fixed seed, a rebuilt sky keeps its stars in place.
        Random random(7);
        for (int i = 0; i < 700; ++i) {
            const Vec3 direction = Normalized(random.InsideUnitSphere());
            // Drawn before the test below, so that a star left out does not shift the random
            // numbers of those after it. Stars dim towards the horizon: a height of 0.1 leaves 0.3
            // of the brightness.
            const float brightness = random.Range(0.25f, 1) * Clamp01(direction.y * 3);
            if (direction.y > 0.08f && AngleBetween(direction, _night.moonDirection) > 14) {
                AddDisc(direction, 0.07f + 0.06f * brightness, 4,
                        Lerp(Gradient(direction), MoonColor, brightness));
            }
        }
    }

    const Night& _night;
};

}  // namespace

SkyPainter::SkyPainter()
    : _program(VertexShader, FragmentShader),
      _geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, direction)},
                                 {3, GL_FLOAT, offsetof(Vertex, color)}}) {}

void SkyPainter::Draw(const View& view) {
    // Empty before the first frame, and so unequal to any night.
    if (_night != view.night) {
        _night = view.night;
        const Sky sky(view.night);
        std::vector<std::uint32_t> indices(sky.triangles.size());
        std::iota(indices.begin(), indices.end(), 0);
        _geometry.Fill(std::as_bytes(std::span(sky.triangles)), indices);
        _indexCount = indices.size();
    }
    _program.Use();
    gl::Set(_program.Uniform("worldToClip"), view.WorldToClip());
    _geometry.Bind();
    gl::DrawTriangles(0, _indexCount);
}

}  // namespace nightlark
