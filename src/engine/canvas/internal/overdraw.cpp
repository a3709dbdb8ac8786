/*
 * Cuts the hidden parts out of flat quads in two passes. `FindCovers` gathers the opaque quads in
 * drawing order, then `RemoveOverdraw` rebuilds the vertex list, where `AddUncovered` splits each
 * flat quad around the covers drawn after it. Pieces that are not flat, upright and on whole
 * pixels are copied as they are. Batches keep their order and paint, and only their vertex counts
 * change.
 */
#include "engine/canvas/internal/overdraw.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/canvas/internal/placement.h"

namespace nightlark {
namespace {

using Vertex = DrawList::Vertex;

/// A flat quad is two triangles whose first and third vertices are its bottom left and top right.
constexpr int QuadVertices = 6;

// `firstVertex` is the quad's place in the old vertex list, and so its place in the drawing order.
struct Cover {
    std::size_t firstVertex = 0;
    Rect area;
};

bool IsFlat(const DrawList::Paint& paint) {
    return paint.fill == DrawList::Fill::Opaque || paint.fill == DrawList::Fill::Translucent;
}

/// Only quads on whole pixels can be cut without leaving a seam.
std::optional<Rect> UprightArea(std::span<const Vertex> quad) {
    const Vec2 min = quad[0].position;
    const Vec2 max = quad[2].position;
    const bool isUpright = quad[1].position == Vec2(max.x, min.y) && min == glm::round(min) && max == glm::round(max) && HasArea({min, max - min});
    return isUpright ? std::optional(Rect{min, max - min}) : std::nullopt;
}

std::vector<Cover> FindCovers(const DrawList& list) {
    std::vector<Cover> covers;
    std::size_t first = 0;
    for (const auto& [paint, vertexCount] : list.batches) {
        const std::size_t end = first + vertexCount;
        for (; paint.fill == DrawList::Fill::Opaque && first < end; first += QuadVertices) {
            if (const auto area = UprightArea(std::span(list.vertices).subspan(first))) {
                const Vec2 min = glm::round(paint.clip.min);
                // What the clip cuts away hides nothing. If no area is left, `AddUncovered` passes
                // over the cover.
                covers.push_back({first, Intersection(*area, {min, glm::round(paint.clip.Max()) - min})});
            }
        }
        first = end;
    }
    return covers;
}

void AddUncovered(std::vector<Vertex>& vertices, std::span<const Vertex> quad, Rect part, std::span<const Cover> covers) {
    if (!HasArea(part)) {
        return;
    }
    for (std::size_t index = 0; index < covers.size(); ++index) {
        if (const Rect hidden = Intersection(part, covers[index].area); HasArea(hidden)) {
            // Earlier covers missed `part`, so they miss its pieces too, and only later ones
            // remain to be tried. A 6 by 6 hole in the middle of a 10 by 10 part leaves 10 by 2
            // below and above and 2 by 6 on either side; a part hidden whole leaves nothing.
            for (const Rect& rest : Around(hidden, part)) {
                AddUncovered(vertices, quad, rest, covers.subspan(index + 1));
            }
            return;
        }
    }
    const Vertex& bottom = quad[0];
    const Vertex& top = quad[2];
    for (Vertex vertex : quad) {
        // Clamping moves each corner of the quad to the same corner of `part`. The colour follows
        // height alone: from 0 at the bottom to 200 at the top, a cut at a quarter gets 50.
        vertex.position = glm::clamp(vertex.position, part.min, part.Max());
        const float height = (vertex.position.y - bottom.position.y) / (top.position.y - bottom.position.y);
        for (std::size_t channel = 0; channel < vertex.color.size(); ++channel) {
            vertex.color[channel] = std::lround(Lerp<float>(bottom.color[channel], top.color[channel], height));
        }
        vertices.push_back(vertex);
    }
}

}  // namespace

void RemoveOverdraw(DrawList& list) {
    const std::vector<Cover> covers = FindCovers(list);
    if (covers.empty()) {
        return;
    }
    std::vector<Vertex> kept;
    kept.reserve(list.vertices.size());
    std::size_t first = 0;
    for (DrawList::Batch& batch : list.batches) {
        const std::size_t start = kept.size();
        const std::size_t end = first + batch.vertexCount;
        const std::size_t step = IsFlat(batch.paint) ? QuadVertices : batch.vertexCount;
        for (; first < end; first += step) {
            const auto piece = std::span<const Vertex>(list.vertices).subspan(first, step);
            if (const auto area = IsFlat(batch.paint) ? UprightArea(piece) : std::nullopt) {
                // Strictly later covers, so that an opaque quad does not hide itself.
                const auto later = std::ranges::upper_bound(covers, first, {}, &Cover::firstVertex);
                AddUncovered(kept, piece, *area, {later, covers.end()});
            } else {
                kept.insert(kept.end(), piece.begin(), piece.end());
            }
        }
        // Splitting can make this larger than before, and it is 0 when the whole batch is hidden.
        batch.vertexCount = static_cast<int>(kept.size() - start);
    }
    list.vertices = std::move(kept);
}

}  // namespace nightlark
