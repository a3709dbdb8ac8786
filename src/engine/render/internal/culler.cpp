/*
 * Keeps a 320 by 90 picture of how near the large faces are, as 1 over the distance ahead, and
 * compares other things with it. Prepare has to run first for each view: it empties the picture,
 * draws the occluders that look big enough, and then widens the gaps between them. Boxes, lines
 * and faces are then projected by the same rules and count as hidden where the picture holds
 * something nearer. Doubt is settled in favour of showing: gaps are widened and tested things are
 * taken as slightly nearer than they are.
 */
#include "engine/render/internal/culler.h"

#include "engine/render/internal/scan.h"

namespace nightlark {
namespace {

/// Things count as this much nearer than they are, so that nothing hides itself.
constexpr float Leeway = 1.01f;
/// Steradians. It is a few pixels of the picture.
constexpr float SmallestOccluder = 0.0005f;

/// Each of the values becomes the least of itself and the two that are `gap` places away.
void KeepLeastOfThree(std::span<const float> values, std::size_t gap, std::span<float> least) {
    // The first and last `gap` values have a neighbour on one side only. `least` must not share
    // memory with `values`, or lowered values would be read again and spread further. With a gap
    // of 1, the values 5 5 0 5 5 become 5 0 0 0 5.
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
    _pictureToRay = PictureToRay(view);
    _eye = view.eye.position;
    _nearPlane = view.nearest;
    // Zero stands for endlessly far, so a pixel that no occluder covers hides nothing.
    std::ranges::fill(_nearness, 0.0f);
    for (const BakedScene::Occluder& occluder : occluders) {
        if (occluder.facing.Fills(SmallestOccluder, view.eye.position)) {
            Draw(occluder);
        }
    }
    WidenGaps();
}

void Culler::WidenGaps() {
    // Rows go into the scratch picture and columns come back from it, so a gap of one pixel ends
    // up three wide and three high.
    for (std::size_t row = 0; row < _nearness.size(); row += Width) {
        KeepLeastOfThree(std::span(_nearness).subspan(row, Width), 1,
                         std::span(_scratch).subspan(row, Width));
    }
    KeepLeastOfThree(_scratch, Width, _nearness);
}

bool Culler::MayShow(const Bounds& bounds) const {
    const Vec3 size = bounds.Size();
    std::array<Vec4, 8> clips{_worldToClip * Vec4(bounds.min, 1)};
    // Each axis doubles the corners known so far: 1 from 0, then 2 and 3, then 4 to 7. Bit `axis`
    // of an index thus tells the side, and flipping one bit gives the other end of a box edge.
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
        // A corner behind the near plane cannot be projected, so the points where its edges cross
        // the plane take its place. With the plane at 0.1 and corners at -0.3 and 0.7, the share
        // is 0.4 / 1 = 0.4.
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
    // Two pixels at a time, since every gap is three wide.
    const int steps = static_cast<int>(std::max(std::abs(way.x), std::abs(way.y)) / 2) + 1;
    // Nearness changes evenly across the picture, so one stride serves for x, y and z alike.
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
    // This needs no lower limit, because the step `first` is known to be in sight.
    while (isHidden(last)) {
        --last;
    }
    // Even steps across the picture are uneven ones along the line.
    const auto at = [&](int step) {
        const float share = Clamp01(static_cast<float>(step) / steps);
        // With `from` at a distance of 1 and `to` at 3, halfway across the picture is 0.5 * 1 / 2
        // = 0.25 of the line.
        return Lerp(from, to, share * from.w / Lerp(to.w, from.w, share));
    };
    // Each end goes one step back into the hidden part, as the line may come into sight between
    // two steps. The clamp in `at` keeps it on the line.
    return std::array{at(first - 1), at(last + 1)};
}

bool Culler::IsUncovered(const Bounds& seen) const {
    const glm::ivec2 from = PixelAt(seen.min);
    const glm::ivec2 to = PixelAt(seen.max);
    // The nearest point of the box stands for all of it, so a box is hidden only if its whole
    // rectangle is covered by nearer things.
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

Culler::Glimpse Culler::GlimpseOf(const BakedScene::Occluder& face) const {
    const Shape shape = ShapeOf(face);
    if (shape.count == 0) {
        return {};
    }
    // The nearness of a plane is linear across the picture.
    const Vec3 normal = face.facing.areaNormal;
    // A ray r meets the plane at a distance of dot(normal, center - eye) / dot(normal, r), and
    // this is the inverse of that. Length and sign of the normal cancel out. A wall facing the eye
    // 4 metres ahead gives (0, 0, 0.25).
    const Vec3 slope = normal * _pictureToRay / glm::dot(normal, face.facing.center - _eye);
    return GlimpseOf(std::span(shape.corners).first(shape.count), slope);
}

Culler::Glimpse Culler::GlimpseOfSky() const {
    const Vec3 everywhere[] = {{0, 0, 0}, {Width, 0, 0}, {Width, Height, 0}, {0, Height, 0}};
    // With a slope of zero the sky is endlessly far, so it shows just where the picture is still
    // zero.
    return GlimpseOf(everywhere, {});
}

Culler::Glimpse Culler::GlimpseOf(std::span<const Vec3> corners, Vec3 slope) const {
    slope *= Leeway;
    // Taken at the corner of each pixel where the face is nearest.
    slope.z += std::max(slope.x, 0.0f) + std::max(slope.y, 0.0f);
    Bounds window;
    int all = 0;
    int shown = 0;
    ScanTouched<Width, Height>(corners, [&](int y, int first, int end) {
        const float* row = &_nearness[y * Width];
        const float start = slope.y * y + slope.z;
        const auto isShown = [&](int x) { return row[x] <= start + slope.x * x; };
        int count = 0;
        for (int x = first; x < end; ++x) {
            count += isShown(x);
        }
        all += end - first;
        shown += count;
        if (count > 0) {
            // Hidden pixels at both ends of the row stay out of the window, though those between
            // shown ones remain in it.
            while (first + 1 < end && !isShown(first)) {
                ++first;
            }
            while (first + 1 < end && !isShown(end - 1)) {
                --end;
            }
            window.Include({first, y, 0});
            window.Include({end, y + 1, 0});
        }
    });
    if (shown == 0) {
        return {};
    }
    // Taking off 0.5 undoes the shift in ToPicture. The window may reach half a pixel beyond the
    // screen.
    return {.window = {(Vec2(window.min) - 0.5f) / ScreenSpan, Vec2(window.Size()) / ScreenSpan},
            .shown = static_cast<float>(shown) / (Width * Height),
            .hidden = static_cast<float>(all - shown) / (Width * Height)};
}

unsigned Culler::SidesMissed(Vec4 clip) const {
    return (clip.x < -clip.w ? 1 : 0) | (clip.x > clip.w ? 2 : 0) | (clip.y < -clip.w ? 4 : 0) |
           (clip.y > clip.w ? 8 : 0) | (clip.w < _nearPlane ? 16 : 0);
}

glm::mat3 Culler::PictureToRay(const View& view) {
    const Vec2 half = std::tan(glm::radians(view.fieldOfView) / 2) * view.size / view.size.y;
    const Vec2 pixel = 2.0f * half / ScreenSpan;
    // The inverse of ToPicture: x = 0.5 leads to the left border of the view and x = 319.5 to the
    // right one.
    return glm::mat3_cast(view.eye.rotation) *
           glm::mat3(WorldRight * pixel.x, WorldUp * pixel.y, Vec3(-half - pixel / 2.0f, 1));
}

Vec3 Culler::ToPicture(Vec4 clip) {
    const float nearness = 1 / clip.w;
    return {(Vec2(clip) * nearness + 1.0f) * ScreenSpan / 2.0f + 0.5f, nearness};
}

// Clamping keeps the index inside the picture for points off the screen, and the conversion then
// rounds down.
inline glm::ivec2 Culler::PixelAt(Vec3 point) {
    return {std::clamp(point.x, 0.0f, Width - 1.0f), std::clamp(point.y, 0.0f, Height - 1.0f)};
}

Culler::Shape Culler::ShapeOf(const BakedScene::Occluder& face) const {
    std::array<Vec4, 4> clips;
    unsigned missedByAll = ~0U;
    for (int i = 0; i < 4; ++i) {
        clips[i] = _worldToClip * Vec4(face.corners[i], 1);
        missedByAll &= SidesMissed(clips[i]);
    }
    Shape shape;
    // A bit survives only if all four corners are beyond that same side. Corners beyond different
    // sides may still span the view.
    if (missedByAll != 0) {
        return shape;
    }
    Vec4 from = clips.back();
    // Cuts the face at the near plane and leaves the other sides whole, so corners may lie outside
    // the picture. Each turn adds two corners at most, which the eight places can hold.
    for (const Vec4& to : clips) {
        if ((from.w < _nearPlane) != (to.w < _nearPlane)) {
            const float share = (_nearPlane - from.w) / (to.w - from.w);
            shape.corners[shape.count++] = ToPicture(Lerp(from, to, share));
        }
        if (to.w >= _nearPlane) {
            shape.corners[shape.count++] = ToPicture(to);
        }
        from = to;
    }
    return shape;
}

void Culler::Draw(const BakedScene::Occluder& occluder) {
    const Shape shape = ShapeOf(occluder);
    if (shape.count == 0) {
        return;
    }
    ScanPolygon(std::span(shape.corners).first(shape.count), {Width, Height},
                [&](int y, int first, int end, float nearness, float step) {
                    float* row = &_nearness[y * Width];
                    for (int x = first; x < end; ++x) {
                        // The greatest nearness wins, so the order of the occluders does not
                        // matter.
                        row[x] = std::max(row[x], nearness + step * (x - first));
                    }
                });
}

}  // namespace nightlark
