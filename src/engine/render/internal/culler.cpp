#include "engine/render/internal/culler.h"

#include "engine/render/internal/scan.h"

namespace nightlark {

void Culler::Prepare(const View& view, std::span<const BakedScene::Occluder> occluders) {
    _worldToClip = view.WorldToClip();
    _nearPlane = view.nearest;
    std::ranges::fill(_nearness, 0.0f);
    for (const BakedScene::Occluder& occluder : occluders) {
        if (glm::dot(occluder.normal, view.eye.position - occluder.corners[0]) > 0) {
            Draw(occluder);
        }
    }
}

bool Culler::MayShow(const Bounds& bounds) const {
    unsigned missedByAll = ~0U;
    Bounds seen;
    std::array<Vec4, 8> clips;
    const std::array<Vec3, 8> corners = bounds.Corners();
    for (int i = 0; i < 8; ++i) {
        clips[i] = _worldToClip * Vec4(corners[i], 1);
        missedByAll &= SidesMissed(clips[i]);
    }
    if (missedByAll != 0) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (clips[i].w < _nearPlane) {
            continue;
        }
        seen.Include(ToPicture(clips[i]));
        for (const int axis : {1, 2, 4}) {
            if (const Vec4 other = clips[i ^ axis]; other.w < _nearPlane) {
                const float share = (_nearPlane - clips[i].w) / (other.w - clips[i].w);
                seen.Include(ToPicture(Lerp(clips[i], other, share)));
            }
        }
    }
    return IsUncovered(seen);
}

bool Culler::MayShowLine(Vec4 from, Vec4 to) const {
    Bounds seen;
    seen.Include(ToPicture(from));
    seen.Include(ToPicture(to));
    return IsUncovered(seen);
}

bool Culler::IsUncovered(const Bounds& seen) const {
    // A pixel more on each side, because the picture knows only the middles of its pixels.
    const Vec2 last(Width - 1, Height - 1);
    const glm::ivec2 from = glm::clamp(Vec2(seen.min) - 1.0f, Vec2(0), last);
    const glm::ivec2 to = glm::clamp(Vec2(seen.max) + 1.0f, Vec2(0), last);
    const float nearest = seen.max.z * 1.01f;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            if (_nearness[x + y * Width] <= nearest) {
                return true;
            }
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
