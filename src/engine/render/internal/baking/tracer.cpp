/*
 * Hands a triangle list to Embree once, then answers ray queries against it. The constructor
 * copies the corners into buffers that Embree allocates and commits the scene, which has to happen
 * before the first ray. After that both queries are const and keep their context and ray on the
 * stack, so they share nothing but the finished scene.
 */
#include "engine/render/internal/baking/tracer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace nightlark {
namespace {

RTCRay MakeRay(Vec3 origin, Vec3 direction, float length) {
    return {.org_x = origin.x,
            .org_y = origin.y,
            .org_z = origin.z,
            .dir_x = direction.x,
            .dir_y = direction.y,
            .dir_z = direction.z,
            .tfar = length,
            .mask = ~0U};
}

}  // namespace

Tracer::Tracer(std::span<const Vec3> corners) : _device(rtcNewDevice(nullptr)) {
    if (!_device) {
        throw std::runtime_error("The ray tracer does not run on this machine.");
    }
    _scene = rtcNewScene(_device);
    if (!corners.empty()) {
        RTCGeometry geometry = rtcNewGeometry(_device, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* points = static_cast<Vec3*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), corners.size()));
        auto* indices = static_cast<unsigned*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                    3 * sizeof(unsigned), corners.size() / 3));
        std::ranges::copy(corners, points);
        std::iota(indices, indices + corners.size(), 0);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(_scene, geometry);
        // The scene took its own reference when the geometry was attached, so this gives up ours
        // and the scene keeps it alive.
        rtcReleaseGeometry(geometry);
    }
    rtcSetSceneBuildQuality(_scene, RTC_BUILD_QUALITY_HIGH);
    rtcCommitScene(_scene);
}

Tracer::~Tracer() {
    rtcReleaseScene(_scene);
    rtcReleaseDevice(_device);
}

std::optional<Tracer::Hit> Tracer::Trace(const Ray& ray) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{.ray = MakeRay(ray.origin, ray.direction, std::numeric_limits<float>::max()),
                    .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(_scene, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) {
        return std::nullopt;
    }
    // Primitive n is made of corners 3n to 3n + 2. The distance counts in lengths of the ray's
    // direction.
    return Hit{query.hit.primID, query.ray.tfar};
}

bool Tracer::IsBlocked(Vec3 from, Vec3 to) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    // The direction spans the whole way, so a length of 1 ends the ray at `to`.
    RTCRay query = MakeRay(from, to - from, 1);
    rtcOccluded1(_scene, &context, &query);
    // Embree sets the far end to minus infinity on a hit and otherwise leaves it, here at 1.
    return query.tfar < 0;
}

}  // namespace nightlark
