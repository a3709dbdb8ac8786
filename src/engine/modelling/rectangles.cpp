#include "engine/modelling/rectangles.h"

namespace nightlark {
namespace {

constexpr float Tolerance = 0.001f;

bool HasArea(const Rect& rect) {
    return rect.size.x > Tolerance && rect.size.y > Tolerance;
}

}  // namespace

bool Coincide(float a, float b) {
    return std::abs(a - b) < Tolerance;
}

bool Overlap(const Rect& a, const Rect& b) {
    return HasArea(Intersection(a, b));
}

std::vector<Rect> Cut(const Rect& whole, std::span<const Rect> holes) {
    std::vector<Rect> pieces{whole};
    for (const Rect& hole : holes) {
        std::vector<Rect> left;
        for (const Rect& piece : pieces) {
            const Rect gap = Intersection(piece, hole);
            if (!HasArea(gap)) {
                left.push_back(piece);
                continue;
            }
            left.insert(left.end(),
                        {RectBetween(piece.min, {gap.min.x, piece.Max().y}),
                         RectBetween({gap.Max().x, piece.min.y}, piece.Max()),
                         RectBetween({gap.min.x, piece.min.y}, {gap.Max().x, gap.min.y}),
                         RectBetween({gap.min.x, gap.Max().y}, {gap.Max().x, piece.Max().y})});
        }
        std::erase_if(left, [](const Rect& piece) { return !HasArea(piece); });
        pieces = std::move(left);
    }
    return pieces;
}

}  // namespace nightlark
