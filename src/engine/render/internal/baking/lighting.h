// Works out the light on every chart and at every probe: lamps and moon with soft shadows, the sky,
// two bounces, and shade in the corners.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/internal/baking/chart.h"
#include "engine/render/internal/baking/tracer.h"
#include "engine/render/internal/probe_grid.h"

namespace nightlark {

class Lighting {
public:
    /// Does the work for the charts, which must outlive it.
    Lighting(std::span<const Chart> charts, std::vector<Lamp> lamps, const Night& night);

    /// Linear light.
    Vec3 LightAt(std::size_t sample) const { return _light[sample]; }
    /// All of it is inside other things, so it need not be drawn.
    bool IsHidden(const Chart& chart) const;
    /// They cover the space around the lamps.
    ProbeGrid MakeProbes() const;

private:
    /// What a ray brings back.
    struct Glimpse {
        Vec3 light;
        bool isBackOfFace = false;
    };

    std::vector<Vec3> GatherShadowCasters();
    template <class Work>
    void ForEachSample(const Work& work) const;
    bool IsBuried(Vec3 point, Vec3 normal) const;
    float Visibility(Vec3 point, Vec3 source, float radius) const;
    /// Calls `receive` with the direction and the strength of each lamp, and of the moon.
    template <class Receive>
    void ForEachRayOfLight(Vec3 point, Vec3 normal, const Receive& receive) const;
    Glimpse Look(const Ray& ray) const;
    std::vector<Vec3> DirectLight() const;
    std::vector<Vec3> IndirectLight(int rayCount) const;
    void Blur(std::vector<Vec3>& values, float centerWeight) const;
    void FillBuriedSamples(const Chart& chart);
    Probe MakeProbe(Vec3 point) const;

    std::span<const Chart> _charts;
    std::vector<Lamp> _lamps;
    Night _night;
    std::vector<const Chart*> _chartOfTriangle;
    Tracer _tracer;
    std::vector<std::uint8_t> _isBuried;
    std::vector<Vec3> _light;
};

}  // namespace nightlark
