/*
 * Lays a grid of light samples over each opaque face or sheet. MakeCharts splits the meshes into
 * sheets, SpacingFor picks a spacing by the distance to the lamps, and the constructor fits a flat
 * frame and a number of samples. Charts point into the meshes and must not outlive them.
 */
#include "engine/render/internal/baking/chart.h"

#include <algorithm>

namespace nightlark {
namespace {

constexpr float FinestSpacing = 0.12f;
/// Metres from the nearest lamp at which the spacing starts to widen.
constexpr float FinestReach = 4.5f;
/// A face narrower than this is lit evenly across.
constexpr float Narrow = 0.07f;
/// Lawns and roofs make do with wider spacing.
constexpr int MostSamplesAcross = 256;
/// Keeps samples out of whatever the face's edges touch.
constexpr float Inset = 0.012f;
constexpr float Lift = 0.002f;

Vec3 LongestEdge(std::span<const Vec3> corners) {
    Vec3 longest;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = corners[(i + 1) % corners.size()] - corners[i];
        if (glm::length(edge) > glm::length(longest)) {
            longest = edge;
        }
    }
    return longest;
}

float SpacingFor(const Mesh& mesh, std::span<const Face> sheet, std::span<const Lamp> lamps) {
    Bounds bounds;
    for (const Face& face : sheet) {
        for (const Vec3& corner : mesh.Corners(face)) {
            bounds.Include(corner);
        }
    }
    float nearest = lamps.empty() ? 0 : INFINITY;
    for (const Lamp& lamp : lamps) {
        nearest = std::min(nearest, bounds.DistanceTo(lamp.position));
    }
    // Within 4.5 metres of a lamp the spacing stays at 0.12; at 9 metres it is 0.12 * 2^1.5, about
    // 0.34. Without lamps it is the finest.
    return FinestSpacing * std::max(1.0f, std::pow(nearest / FinestReach, 1.5f));
}

int SamplesAlong(float length, float spacing) {
    const int gaps = std::max(1, static_cast<int>(std::lround(length / spacing)));
    // A metre at a spacing of 0.12 has 8 gaps and so 9 samples, one at each end.
    return length < Narrow ? 1 : std::min(gaps + 1, MostSamplesAcross);
}

}  // namespace

Chart::Chart(const Mesh& worldMesh, std::span<const Face> sheet, float spacing)
    : mesh(&worldMesh), faces(sheet) {
    // Only a first guess: Flat measures from here until the smallest coordinates are known, and
    // the origin then moves to them.
    origin = mesh->Corners(faces.front()).front();
    across = glm::normalize(LongestEdge(mesh->Corners(faces.front())));
    down = glm::cross(Normal(), across);
    Bounds flat;
    for (const Face& face : faces) {
        for (const Vec3& corner : mesh->Corners(face)) {
            flat.Include({Flat(corner), 0});
        }
    }
    origin += across * flat.min.x + down * flat.min.y;
    // Kept above zero, because GridPoint divides by it.
    size = glm::max(Vec2(flat.Size()), 1e-5f);
    if (!Paint().glows) {
        samples = {SamplesAlong(size.x, spacing), SamplesAlong(size.y, spacing)};
    }
}

Vec3 Chart::SamplePoint(glm::ivec2 cell) const {
    Vec2 point = size / 2.0f;
    for (const int axis : {0, 1}) {
        if (samples[axis] > 1) {
            // With 9 samples on a metre, cell 4 lies at 0.5, and cell 0 at 0.012 rather than 0.
            // Having several samples means a length of at least Narrow, so the clamp's bounds stay
            // in order.
            point[axis] = std::clamp(size[axis] * cell[axis] / (samples[axis] - 1), Inset,
                                     size[axis] - Inset);
        }
    }
    // The edges of its first face are no bounds for a whole sheet.
    if (faces.size() == 1) {
        point = PulledInside(point);
    }
    return origin + across * point.x + down * point.y + Normal() * Lift;
}

Vec2 Chart::GridPoint(Vec3 point) const {
    return glm::clamp(Flat(point) / size, 0.0f, 1.0f) * Vec2(samples - 1);
}

Vec2 Chart::Flat(Vec3 point) const {
    return {glm::dot(point - origin, across), glm::dot(point - origin, down)};
}

Vec2 Chart::PulledInside(Vec2 point) const {
    const std::span<const Vec3> corners = mesh->Corners(faces.front());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = Flat(corners[i]);
        const Vec2 edge = Normalized(Flat(corners[(i + 1) % corners.size()]) - from);
        // This points into the face only if its corners run counterclockwise around the normal.
        const Vec2 inward(-edge.y, edge.x);
        point += inward * std::max(0.0f, Lift - glm::dot(point - from, inward));
    }
    return point;
}

std::vector<Chart> MakeCharts(std::span<const Mesh> worldMeshes, std::span<const Lamp> lamps) {
    std::vector<Chart> charts;
    std::size_t sampleCount = 0;
    for (const Mesh& mesh : worldMeshes) {
        for (auto first = mesh.Faces().begin(); first != mesh.Faces().end();) {
            const auto end = std::find_if_not(first + 1, mesh.Faces().end(),
                                              [](const Face& face) { return face.continuesSheet; });
            if (!first->paint.IsTransparent()) {
                const std::span sheet(first, end);
                Chart& chart = charts.emplace_back(mesh, sheet, SpacingFor(mesh, sheet, lamps));
                // Lighting keeps the samples of all charts in one array, and this is where the
                // chart's own part starts.
                chart.firstSample = sampleCount;
                sampleCount += chart.SampleCount();
            }
            first = end;
        }
    }
    return charts;
}

}  // namespace nightlark
