// Casts rays at a fixed set of triangles, from any number of threads.
#pragma once

#include <embree3/rtcore.h>

#include <optional>
#include <span>

#include "engine/base/math.h"

namespace nightlark {

class Tracer {
public:
    struct Hit {
        std::size_t triangle = 0;
        float distance = 0;
    };

    /// Three corners to a triangle.
    explicit Tracer(std::span<const Vec3> corners);
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;
    ~Tracer();

    std::optional<Hit> Trace(const Ray& ray) const;
    bool IsBlocked(Vec3 from, Vec3 to) const;

private:
    RTCDevice _device;
    RTCScene _scene;
};

}  // namespace nightlark
