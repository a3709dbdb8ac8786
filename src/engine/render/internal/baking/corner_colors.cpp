/*
 * Decides whether a face can do with one colour at each corner instead of a piece of lightmap.
 * CornerColors compares the blend between the corners with the lightmap's own result at points all
 * over the face, and gives up at the first that differs too much.
 */
#include "engine/render/internal/baking/corner_colors.h"

#include <algorithm>

#include "engine/render/internal/shading.h"

namespace nightlark {
namespace {

/// The most that any channel may differ from the lightmap's.
constexpr float Tolerance = 4.0f / 255;
/// Metres. Haze is worked out at the corners too, which shows on longer faces.
constexpr float LongestFace = 5;

Vec3 LitColor(const Chart& chart, Vec3 point, const Lighting& lighting) {
    const Vec2 place = chart.GridPoint(point);
    const Vec2 share = glm::fract(place);
    const auto light = [&](int right, int down) {
        // The last row and column have no next cell, so they are blended with themselves.
        const glm::ivec2 cell =
            glm::min(glm::ivec2(place) + glm::ivec2(right, down), chart.samples - 1);
        return Vec3(StoredLight(chart, cell, lighting)) * (BrightestLight / 255);
    };
    const Vec3 blended = Lerp(Lerp(light(0, 0), light(1, 0), share.x),
                              Lerp(light(0, 1), light(1, 1), share.x), share.y);
    return glm::min(Rgb(chart.Paint().color) * blended, 1.0f);
}

}  // namespace

glm::u8vec4 StoredLight(const Chart& chart, glm::ivec2 cell, const Lighting& lighting) {
    // A glowing face stores the value that LitColor multiplies back to about 1, which leaves its
    // paint as it is.
    return chart.Paint().glows ? ToBytes(Vec4(1 / BrightestLight))
                               : PackLight(lighting.LightAt(chart.IndexOf(cell)));
}

std::optional<std::vector<Vec3>> CornerColors(const Chart& chart, const Lighting& lighting) {
    if (chart.faces.size() > 1 || chart.Paint().surface || glm::length(chart.size) > LongestFace) {
        return std::nullopt;
    }
    const std::span<const Vec3> corners = chart.mesh->Corners(chart.faces.front());
    std::vector<Vec3> colors;
    for (const Vec3& corner : corners) {
        colors.push_back(LitColor(chart, corner, lighting));
    }
    // Twice as fine as the samples, to test between them too: 5 samples make 10 steps, and 66
    // points in each triangle.
    const int steps = 2 * std::max(chart.samples.x, chart.samples.y);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const glm::mat3 triangle(corners[0], corners[i - 1], corners[i]);
        const glm::mat3 shades(colors[0], colors[i - 1], colors[i]);
        for (int a = 0; a <= steps; ++a) {
            for (int b = 0; a + b <= steps; ++b) {
                // The three add up to 1: with 10 steps, an `a` of 2 and a `b` of 3 give 0.2, 0.3
                // and 0.5.
                const Vec3 weights = Vec3(a, b, steps - a - b) / static_cast<float>(steps);
                const Vec3 error = shades * weights - LitColor(chart, triangle * weights, lighting);
                if (glm::any(glm::greaterThan(glm::abs(error), Vec3(Tolerance)))) {
                    return std::nullopt;
                }
            }
        }
    }
    return colors;
}

}  // namespace nightlark
