/*
 * Bakes light into the samples of charts and into probes that stand free in the air. The
 * constructor marks buried samples, gathers light straight from lamps and moon, adds light thrown
 * back by other faces, and last fills the buried samples from their neighbours. `_light` holds the
 * latest result, which Look reads wherever a ray meets a face, so probes are made from the
 * finished light.
 */
#include "engine/render/internal/baking/lighting.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace nightlark {
namespace {

constexpr float GoldenAngle = 2.399963f;
/// Metres from a lamp at which its light has halved.
constexpr float LampFalloff = 2.0f;
constexpr float LampStrength = 2.1f;
constexpr float MoonDistance = 200;
constexpr float MoonRadius = 5;
/// Metres within which a neighbouring face keeps the ambient light away.
constexpr float CornerReach = 0.8f;
/// The share of it that is left in a crack, which would flicker if it were black.
constexpr float DeepestCorner = 0.3f;
/// Less than nature's, which keeps the pools of lamplight apart.
constexpr float Bounce = 0.75f;
/// Nobody sees into a gap of fewer metres than this.
constexpr float NarrowestGap = 0.012f;
constexpr float ProbeMargin = 7;

// Calls `work` once for each index below `count`, and returns when the last call is done. Calls
// overlap in time, so each must write only to places of its own.
template <class Work>
void InParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` is 0 when unknown. Declared after `next`, the threads are joined
    // before it goes.
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

/// One of `count` directions spread evenly over the sphere.
Vec3 OverSphere(int index, int count) {
    const float y = 1 - (2 * index + 1.0f) / count;
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(index * GoldenAngle), y, radius * std::sin(index * GoldenAngle)};
}

/// Directions around +Z, denser where light counts for more.
std::vector<Vec3> OverHemisphere(int count) {
    std::vector<Vec3> directions;
    for (int index = 0; index < count; ++index) {
        const float share = (index + 0.5f) / count;
        const Vec2 around(std::cos(index * GoldenAngle), std::sin(index * GoldenAngle));
        // Points even over a disc and lifted to the sphere are weighted by the cosine, so sums
        // over them need none of their own.
        directions.emplace_back(around * std::sqrt(share), std::sqrt(1 - share));
    }
    return directions;
}

/// Takes +Z to the normal. It depends on nothing else, so that like faces get like light.
glm::mat3 FrameAround(Vec3 normal) {
    const Vec3 side = glm::normalize(glm::cross(normal, Vec3(0.31f, 0.83f, 0.47f)));
    return {side, glm::cross(normal, side), normal};
}

float LampShare(const Lamp& lamp, Vec3 toLamp) {
    const float distance = glm::length(toLamp);
    if (distance >= lamp.range) {
        return 0;
    }
    const float edge = 1 - (distance * distance) / (lamp.range * lamp.range);
    // At 2 metres from a lamp with a range of 10, `edge` is 0.96 and the share 2.1 * 0.92 / 2,
    // about 0.97.
    const float share = LampStrength * edge * edge / (1 + std::pow(distance / LampFalloff, 2.0f));
    if (lamp.cone >= 360) {
        return share;
    }
    // A cone of 90 is at full strength up to 27 degrees off its axis and fades to nothing at 45.
    return share *
           glm::smoothstep(0.0f, 0.4f, 1 - AngleBetween(-toLamp, lamp.direction) * 2 / lamp.cone);
}

/// Calls `visit` with each cell of a chart around `center`, that one included.
template <class Visit>
void ForEachNeighbour(const Chart& chart, glm::ivec2 center, const Visit& visit) {
    const glm::ivec2 last = glm::min(center + 1, chart.samples - 1);
    for (int y = std::max(center.y - 1, 0); y <= last.y; ++y) {
        for (int x = std::max(center.x - 1, 0); x <= last.x; ++x) {
            visit(glm::ivec2(x, y));
        }
    }
}

}  // namespace

// GatherShadowCasters reads `_charts` and fills `_chartOfTriangle`, so the class must declare both
// before `_tracer`. The charts must outlive this object, which keeps pointers to them.
Lighting::Lighting(std::span<const Chart> charts, std::vector<Lamp> lamps, const Night& night)
    : _charts(charts), _lamps(std::move(lamps)), _night(night), _tracer(GatherShadowCasters()) {
    // The last chart's end is the total. Nothing counts as buried yet, so the first ForEachSample
    // visits every sample.
    _isBuried.resize(charts.empty() ? 0 : charts.back().firstSample + charts.back().SampleCount());
    ForEachSample([&](const Chart& chart, glm::ivec2 cell) {
        _isBuried[chart.IndexOf(cell)] =
            !chart.Paint().glows && IsBuried(chart.SamplePoint(cell), chart.Normal());
    });

    std::vector<Vec3> direct = DirectLight();
    Blur(direct, 3);
    // Look reads `_light`, so the direct light must be there before the first round.
    _light = direct;
    // The first, coarse round brings light after one bounce. The second looks at faces already lit
    // by the first, and so brings two.
    for (const int rayCount : {4, 20}) {
        std::vector<Vec3> indirect = IndirectLight(rayCount);
        Blur(indirect, 1);
        Blur(indirect, 2);
        // Adds to the direct light alone and replaces the round before, so no bounce counts twice.
        std::ranges::transform(direct, indirect, _light.begin(), std::plus());
    }
    InParallel(_charts.size(), [&](std::size_t index) { FillBuriedSamples(_charts[index]); });
}

bool Lighting::IsHidden(const Chart& chart) const {
    return std::ranges::all_of(std::span(_isBuried).subspan(chart.firstSample, chart.SampleCount()),
                               std::identity());
}

// Cuts faces into fans of triangles and notes each one's chart at the same index, by which a hit
// finds its face. Glowing faces block no light.
std::vector<Vec3> Lighting::GatherShadowCasters() {
    std::vector<Vec3> triangles;
    for (const Chart& chart : _charts) {
        for (const Face& face : chart.faces) {
            const std::span<const Vec3> corners = chart.mesh->Corners(face);
            for (std::size_t i = 2; i < corners.size() && !face.paint.glows; ++i) {
                triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
                _chartOfTriangle.push_back(&chart);
            }
        }
    }
    return triangles;
}

template <class Work>
void Lighting::ForEachSample(const Work& work) const {
    InParallel(_charts.size(), [&](std::size_t index) {
        const Chart& chart = _charts[index];
        for (int y = 0; y < chart.samples.y; ++y) {
            for (int x = 0; x < chart.samples.x; ++x) {
                if (!_isBuried[chart.IndexOf({x, y})]) {
                    work(chart, {x, y});
                }
            }
        }
    });
}

bool Lighting::IsBuried(Vec3 point, Vec3 normal) const {
    static const std::vector<Vec3> Directions = OverHemisphere(6);
    const glm::mat3 frame = FrameAround(normal);
    int backs = 0;
    int covers = 0;
    for (const Vec3& local : Directions) {
        const Vec3 direction = frame * local;
        if (const auto hit = _tracer.Trace({point, direction})) {
            backs += glm::dot(_chartOfTriangle[hit->triangle]->Normal(), direction) > 0;
            // `local.z` is the cosine to the normal, so the product is the hit's height over the
            // face: 0.02 metres at 0.5 make 0.01, which is covered.
            covers += hit->distance * local.z < NarrowestGap;
        }
    }
    // One back alone does not bury a sample, and one ray that gets clear means that it is not
    // covered.
    return backs >= 2 || covers == std::ssize(Directions);
}

// Gives the share of a round source that the point sees, which softens the edges of shadows. Three
// rays settle it when they agree; otherwise all 13 are cast, and 5 clear ones give about 0.38.
float Lighting::Visibility(Vec3 point, Vec3 source, float radius) const {
    constexpr int Count = 13;
    constexpr int Scouts = 3;
    int clear = 0;
    for (int i = 0; i < Count; ++i) {
        // In steps of six the scouts go to the top, the middle and the bottom of the source.
        clear += !_tracer.IsBlocked(point, source + OverSphere(i * 6 % Count, Count) * radius);
        if (i + 1 == Scouts && clear % Scouts == 0) {
            return clear == 0 ? 0 : 1;
        }
    }
    return static_cast<float>(clear) / Count;
}

template <class Receive>
void Lighting::ForEachRayOfLight(Vec3 point, Vec3 normal, const Receive& receive) const {
    for (const Lamp& lamp : _lamps) {
        const Vec3 toLamp = lamp.position - point;
        // At least 0 rather than above it, because MakeProbe passes a zero normal to take light
        // from all sides.
        const float share = glm::dot(toLamp, normal) >= 0 ? LampShare(lamp, toLamp) : 0;
        if (share > 0) {
            receive(Normalized(toLamp),
                    lamp.light * (share * Visibility(point, lamp.position, lamp.radius)));
        }
    }
    const Vec3 toMoon = Normalized(_night.moonDirection);
    if (glm::dot(toMoon, normal) >= 0) {
        receive(toMoon, Linear(_night.moonlight) *
                            Visibility(point, point + toMoon * MoonDistance, MoonRadius));
    }
}

Lighting::Glimpse Lighting::Look(const Ray& ray) const {
    const auto hit = _tracer.Trace(ray);
    if (!hit) {
        return {Linear(_night.skylight) + Linear(_night.ambient)};
    }
    const Chart& chart = *_chartOfTriangle[hit->triangle];
    if (glm::dot(chart.Normal(), ray.direction) > 0) {
        return {Linear(_night.ambient) * DeepestCorner, true};
    }
    // Adding a half before the fraction is cut off picks the nearest sample: 3.6 becomes 4.1 and
    // then 4.
    const Vec3 light = _light[chart.IndexOf(chart.GridPoint(ray.At(hit->distance)) + 0.5f)];
    // A near face keeps ambient light away: one at 0.4 metres leaves half, and one within 0.24
    // leaves the least, 0.3.
    return {light * Linear(chart.Paint().color) * Bounce +
            Linear(_night.ambient) * std::clamp(hit->distance / CornerReach, DeepestCorner, 1.0f)};
}

std::vector<Vec3> Lighting::DirectLight() const {
    std::vector<Vec3> light(_isBuried.size());
    ForEachSample([&](const Chart& chart, glm::ivec2 cell) {
        ForEachRayOfLight(chart.SamplePoint(cell), chart.Normal(), [&](Vec3 from, Vec3 strength) {
            light[chart.IndexOf(cell)] += strength * glm::dot(from, chart.Normal());
        });
    });
    return light;
}

std::vector<Vec3> Lighting::IndirectLight(int rayCount) const {
    // Nine neighbouring samples share one fine set of directions, and the blur adds them up again.
    // A small chart has no such neighbours, so each of its samples takes a coarser set whole.
    const std::vector<Vec3> shared = OverHemisphere(rayCount * 9);
    const std::vector<Vec3> whole = OverHemisphere(rayCount * 2);
    std::vector<Vec3> light(_isBuried.size());
    ForEachSample([&](const Chart& chart, glm::ivec2 cell) {
        const bool isSmall = chart.samples.x < 4 || chart.samples.y < 4;
        const std::vector<Vec3>& directions = isSmall ? whole : shared;
        const int stride = isSmall ? 1 : 9;
        const Vec3 point = chart.SamplePoint(cell);
        const glm::mat3 frame = FrameAround(chart.Normal());
        Vec3 sum;
        // Cell (4, 2) starts at 1 + 2 * 3 = 7 and takes 7, 16, 25 and so on, so a block of nine
        // cells uses each direction once.
        for (std::size_t i = (cell.x % 3 + cell.y % 3 * 3) % stride; i < directions.size();
             i += stride) {
            sum += Look({point, frame * directions[i]}).light;
        }
        light[chart.IndexOf(cell)] = sum * (static_cast<float>(stride) / directions.size());
    });
    return light;
}

// Averages each sample with its open neighbours. A centre weight of 3 counts the middle 9 times, a
// side 3 times and a corner once; a weight of 1 counts all alike, which joins IndirectLight's nine
// sets.
void Lighting::Blur(std::vector<Vec3>& values, float centerWeight) const {
    // Samples are overwritten while their neighbours still need the old values.
    const std::vector<Vec3> sharp = values;
    ForEachSample([&](const Chart& chart, glm::ivec2 center) {
        Vec4 sum;
        ForEachNeighbour(chart, center, [&](glm::ivec2 cell) {
            const float weight =
                (cell.x == center.x ? centerWeight : 1) * (cell.y == center.y ? centerWeight : 1);
            if (!_isBuried[chart.IndexOf(cell)]) {
                sum += Vec4(sharp[chart.IndexOf(cell)], 1) * weight;
            }
        });
        // The centre is not buried and counts itself, so `sum.w` is above 0.
        values[chart.IndexOf(center)] = Vec3(sum) / sum.w;
    });
}

/// Filtering reaches under walls and furniture, and would draw their darkness out from under them.
void Lighting::FillBuriedSamples(const Chart& chart) {
    // A queue that starts with the open samples and takes in each buried one as it is filled, so
    // light spreads ring by ring. A chart without open samples is left alone.
    std::vector<glm::ivec2> reached;
    std::vector<bool> isLit(chart.SampleCount());
    const auto reach = [&](glm::ivec2 cell) {
        isLit[chart.IndexOf(cell) - chart.firstSample] = true;
        reached.push_back(cell);
    };
    for (int i = 0; i < static_cast<int>(chart.SampleCount()); ++i) {
        if (!_isBuried[chart.firstSample + i]) {
            reach({i % chart.samples.x, i / chart.samples.x});
        }
    }
    for (std::size_t next = 0; next < reached.size(); ++next) {
        ForEachNeighbour(chart, reached[next], [&](glm::ivec2 dark) {
            if (isLit[chart.IndexOf(dark) - chart.firstSample]) {
                return;
            }
            Vec4 sum;
            ForEachNeighbour(chart, dark, [&](glm::ivec2 cell) {
                if (isLit[chart.IndexOf(cell) - chart.firstSample]) {
                    sum += Vec4(_light[chart.IndexOf(cell)], 1);
                }
            });
            // `dark` was reached from a lit cell beside it, so there is at least one to average.
            _light[chart.IndexOf(dark)] = Vec3(sum) / sum.w;
            reach(dark);
        });
    }
}

Probe Lighting::MakeProbe(Vec3 point) const {
    constexpr int RayCount = 48;
    LightCube cube{};
    const auto receive = [&](Vec3 from, Vec3 strength) {
        for (int side = 0; side < 6; ++side) {
            cube[side] += strength * std::max(0.0f, glm::dot(from, CubeAxis(side)));
        }
    };
    int backs = 0;
    for (int i = 0; i < RayCount; ++i) {
        const Vec3 direction = OverSphere(i, RayCount);
        const Glimpse glimpse = Look({point, direction});
        // Over the whole sphere, a cosine cut off at 0 averages 1/4. The 4 makes even light come
        // out at its own strength.
        receive(direction, glimpse.light * (4.0f / RayCount));
        // The seventh back among the 48 rays puts the point inside something, and its probe stays
        // empty.
        if (glimpse.isBackOfFace && ++backs > RayCount / 8) {
            return {};
        }
    }
    ForEachRayOfLight(point, {}, receive);

    Probe probe;
    std::ranges::transform(cube, probe.light.begin(), PackLight);
    for (int i = 0; i < 27; ++i) {
        // Walks the 3 by 3 by 3 block around the probe: 0 is (-1, -1, -1), 13 the probe itself and
        // 26 (1, 1, 1).
        const glm::ivec3 step(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        if (step == glm::ivec3(0) ||
            !_tracer.IsBlocked(point, point + Vec3(step) * ProbeGrid::Spacing)) {
            probe.links |= Probe::LinkTo(step);
        }
    }
    return probe;
}

ProbeGrid Lighting::MakeProbes() const {
    Bounds space;
    for (const Lamp& lamp : _lamps) {
        space.Include(lamp.position + Vec3(ProbeMargin, 0, ProbeMargin));
        space.Include(lamp.position - Vec3(ProbeMargin, 0, ProbeMargin));
    }
    if (space.IsEmpty()) {
        space = {Vec3(-ProbeMargin, 0, -ProbeMargin), Vec3(ProbeMargin, 2, ProbeMargin)};
    }
    for (const Chart& chart : _charts) {
        // The lamps alone would leave out the space below them, down to the floor.
        space.min.y = std::min(space.min.y, chart.mesh->Bounds().min.y + 0.2f);
    }

    ProbeGrid grid;
    grid.first = glm::floor(space.min / ProbeGrid::Spacing);
    // Both ends count, hence the 1: cells 2 to 5 are 4.
    grid.count = glm::ivec3(glm::floor(space.max / ProbeGrid::Spacing)) - grid.first + 1;
    grid.probes.resize(static_cast<std::size_t>(grid.count.x) * grid.count.y * grid.count.z);
    InParallel(grid.probes.size(), [&](std::size_t index) {
        grid.probes[index] = MakeProbe(grid.PositionOf(grid.CellOf(index)));
    });
    return grid;
}

}  // namespace nightlark
