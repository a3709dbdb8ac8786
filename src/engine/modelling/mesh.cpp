#include "engine/modelling/mesh.h"

#include <algorithm>

#include "engine/base/hasher.h"
#include "engine/modelling/surface.h"

namespace nightlark {
namespace {

/// Along the normal, and twice as long as the area is large.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

bool Coincide(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

}  // namespace

Color Paint::Resolved(Color mainColor) const {
    if (!usesMainColor) {
        return color;
    }
    return {color.r * mainColor.r, color.g * mainColor.g, color.b * mainColor.b, color.a};
}

std::vector<Vec3> Mesh::Triangles() const {
    std::vector<Vec3> triangles;
    for (const Face& face : _faces) {
        const std::span<const Vec3> corners = Corners(face);
        for (std::size_t i = 2; i < corners.size(); ++i) {
            triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
    return triangles;
}

float Mesh::Area(const Face& face) const {
    return glm::length(AreaVector(Corners(face))) * 0.5f;
}

std::uint64_t Mesh::Fingerprint() const {
    if (_fingerprint != 0) {
        return _fingerprint;
    }
    Hasher hasher;
    for (const Vec3& corner : _corners) {
        hasher.Add(corner);
    }
    for (const Face& face : _faces) {
        hasher.Add(face.paint.color, face.paint.usesMainColor, face.paint.glows, face.paint.shine);
        if (face.paint.surface) {
            const Pattern& pattern = face.paint.surface->pattern;
            hasher.Add(pattern.cell, pattern.seam, pattern.seamShade, pattern.stagger,
                       pattern.variation, pattern.checker, pattern.angle);
        }
    }
    return _fingerprint = hasher.Value();
}

void Mesh::Add(std::vector<Vec3> corners, Vec3 outward, const Paint& paint, bool continuesSheet) {
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    if (corners.size() > 1 && Coincide(corners.front(), corners.back())) {
        corners.pop_back();
    }
    Vec3 normal = AreaVector(corners);
    if (glm::length(normal) < 1e-9f) {
        return;
    }
    if (glm::dot(normal, outward) < 0) {
        std::ranges::reverse(corners);
        normal = -normal;
    }
    normal = glm::normalize(normal);
    // The face that began the sheet may have been dropped.
    continuesSheet =
        continuesSheet && !_faces.empty() && glm::dot(_faces.back().normal, normal) > 0.999f;
    _faces.push_back({static_cast<std::uint32_t>(_corners.size()),
                      static_cast<std::uint32_t>(corners.size()), normal, paint, continuesSheet});
    for (const Vec3& corner : corners) {
        _corners.push_back(corner);
        _bounds.Include(corner);
    }
    _fingerprint = 0;
}

void Mesh::Append(const Mesh& other, const Mat4& placement) {
    const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const Face& face : other._faces) {
        std::vector<Vec3> corners;
        corners.reserve(face.cornerCount);
        for (const Vec3& corner : other.Corners(face)) {
            corners.emplace_back(placement * Vec4(corner, 1));
        }
        Add(std::move(corners), normalPlacement * face.normal, face.paint, face.continuesSheet);
    }
}

void Mesh::FixMainColor(Color color) {
    for (Face& face : _faces) {
        face.paint.color = face.paint.Resolved(color);
        face.paint.usesMainColor = false;
    }
    _fingerprint = 0;
}

}  // namespace nightlark
