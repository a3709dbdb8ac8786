#include "engine/render/internal/culler.h"

#include "engine/render/internal/scan.h"

namespace nightlark {
namespace {

/// Things count as this much nearer than they are, so that nothing hides itself.
constexpr float Leeway = 1.01f;

/// Each of the values becomes the least of itself and the two that are `gap` places away.
void KeepLeastOfThree(std::span<const float> values, std::size_t gap, std::span<float> least) {
    for (std::size_t i = 0; i < gap; ++i) {
        const std::size_t mirrored = values.size() - 1 - i;
        least[i] = std::min(values[i], values[i + gap]);
        least[mirrored] = std::min(values[mirrored], values[mirrored - gap]);
    }
    for (std::size_t i = gap; i < values.size() - gap; ++i) {
        least[i] = std::min(values[i], std::min(values[i - gap], values[i + gap]));
    }
}

}  // namespace

void Culler::Prepare(const View& view, std::span<const BakedScene::Occluder> occluders) {
    _worldToClip = view.WorldToClip();
    _nearPlane = view.nearest;
    std::ranges::fill(_nearness, 0.0f);
    for (const BakedScene::Occluder& occluder : occluders) {
        if (glm::dot(occluder.normal, view.eye.position - occluder.corners[0]) > 0) {
            Draw(occluder);
        }
    }
    WidenGaps();
}

void Culler::WidenGaps() {
    for (std::size_t row = 0; row < _nearness.size(); row += Width) {
        KeepLeastOfThree(std::span(_nearness).subspan(row, Width), 1,
                         std::span(_scratch).subspan(row, Width));
    }
    KeepLeastOfThree(_scratch, Width, _nearness);
}

bool Culler::MayShow(const Bounds& bounds) const {
    const Vec3 size = bounds.Size();
    std::array<Vec4, 8> clips{_worldToClip * Vec4(bounds.min, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 side = _worldToClip[axis] * size[axis];
        for (int i = 0; i < 1 << axis; ++i) {
            clips[i + (1 << axis)] = clips[i] + side;
        }
    }
    Bounds seen;
    for (int i = 0; i < 8; ++i) {
        if (clips[i].w >= _nearPlane) {
            seen.Include(ToPicture(clips[i]));
            continue;
        }
        for (const int axis : {1, 2, 4}) {
            if (const Vec4 other = clips[i ^ axis]; other.w >= _nearPlane) {
                const float share = (_nearPlane - clips[i].w) / (other.w - clips[i].w);
                seen.Include(ToPicture(Lerp(clips[i], other, share)));
            }
        }
    }
    return seen.max.x >= 0 && seen.max.y >= 0 && seen.min.x <= Width && seen.min.y <= Height &&
           IsUncovered(seen);
}

std::optional<std::array<Vec4, 2>> Culler::Trimmed(Vec4 from, Vec4 to) const {
    const Vec3 start = ToPicture(from);
    const Vec3 way = ToPicture(to) - start;
    const int steps = static_cast<int>(std::max(std::abs(way.x), std::abs(way.y))) + 1;
    const Vec3 stride = way / static_cast<float>(steps);
    const auto isHidden = [&](int step) {
        const Vec3 point = start + stride * static_cast<float>(step);
        const glm::ivec2 pixel = PixelAt(point);
        return _nearness[pixel.x + pixel.y * Width] > point.z * Leeway;
    };
    int first = 0;
    while (isHidden(first)) {
        if (++first > steps) {
            return std::nullopt;
        }
    }
    int last = steps;
    while (isHidden(last)) {
        --last;
    }
    // Even steps across the picture are uneven ones along the line.
    const auto at = [&](int step) {
        const float share = Clamp01(static_cast<float>(step) / steps);
        return Lerp(from, to, share * from.w / Lerp(to.w, from.w, share));
    };
    return std::array{at(first - 1), at(last + 1)};
}

bool Culler::IsUncovered(const Bounds& seen) const {
    const glm::ivec2 from = PixelAt(seen.min);
    const glm::ivec2 to = PixelAt(seen.max);
    const float nearest = seen.max.z * Leeway;
    for (int y = from.y; y <= to.y; ++y) {
        int uncovered = 0;
        for (const float nearness : std::span(&_nearness[from.x + y * Width], to.x - from.x + 1)) {
            uncovered += nearness <= nearest;
        }
        if (uncovered > 0) {
            return true;
        }
    }
    return false;
}

bool Culler::MayShowSky() const {
    return std::ranges::find(_nearness, 0.0f) != _nearness.end();
}

unsigned Culler::SidesMissed(Vec4 clip) const {
    return (clip.x < -clip.w ? 1 : 0) | (clip.x > clip.w ? 2 : 0) | (clip.y < -clip.w ? 4 : 0) |
           (clip.y > clip.w ? 8 : 0) | (clip.w < _nearPlane ? 16 : 0);
}

Vec3 Culler::ToPicture(Vec4 clip) {
    return {(Vec2(clip) / clip.w + 1.0f) * Vec2(Width / 2, Height / 2), 1 / clip.w};
}

glm::ivec2 Culler::PixelAt(Vec3 point) {
    return glm::clamp(Vec2(point), Vec2(0), Vec2(Width - 1, Height - 1));
}

void Culler::Draw(const BakedScene::Occluder& occluder) {
    std::array<Vec4, 4> clips;
    unsigned missedByAll = ~0U;
    for (int i = 0; i < 4; ++i) {
        clips[i] = _worldToClip * Vec4(occluder.corners[i], 1);
        missedByAll &= SidesMissed(clips[i]);
    }
    if (missedByAll != 0) {
        return;
    }
    std::array<Vec3, 8> corners;
    std::size_t count = 0;
    Vec4 from = clips.back();
    for (const Vec4& to : clips) {
        if ((from.w < _nearPlane) != (to.w < _nearPlane)) {
            corners[count++] = ToPicture(Lerp(from, to, (_nearPlane - from.w) / (to.w - from.w)));
        }
        if (to.w >= _nearPlane) {
            corners[count++] = ToPicture(to);
        }
        from = to;
    }
    ScanPolygon(std::span(corners).first(count), {Width, Height},
                [&](int y, int first, int end, float nearness, float step) {
                    float* row = &_nearness[y * Width];
                    for (int x = first; x < end; ++x) {
                        row[x] = std::max(row[x], nearness + step * (x - first));
                    }
                });
}

}  // namespace nightlark
