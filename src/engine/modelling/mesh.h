// Geometry as flat, convex, painted faces.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/modelling/bounds.h"

namespace nightlark {

class Surface;

struct Paint {
    Color color;
    /// `color` only shades the main colour, which is the model's or else its renderer's.
    bool usesMainColor = false;
    /// It shows its colour whatever the light, and casts no shadow.
    bool glows = false;
    float shine = 0;  // 0 is matt, 1 is polished metal
    const Surface* surface = nullptr;

    bool IsTransparent() const { return color.a < 1; }
    Color Resolved(Color mainColor) const;
};

/// Seen from the front, its corners run clockwise.
struct Face {
    std::uint32_t firstCorner = 0;
    std::uint32_t cornerCount = 0;
    Vec3 normal;
    Paint paint;
    /// It lies in the plane of the face before it, and the two are lit as one sheet.
    bool continuesSheet = false;
};

class Mesh {
public:
    const std::vector<Face>& Faces() const { return _faces; }
    std::span<const Vec3> Corners(const Face& face) const {
        return std::span(_corners).subspan(face.firstCorner, face.cornerCount);
    }
    const nightlark::Bounds& Bounds() const { return _bounds; }
    /// Three corners to a triangle, clockwise from the front.
    std::vector<Vec3> Triangles() const;
    float Area(const Face& face) const;
    /// The same for meshes that look the same.
    std::uint64_t Fingerprint() const;

    /// Adds a face that looks towards `outward`, whichever way its corners run. Repeated corners
    /// are dropped, and so is a face without area.
    void Add(std::vector<Vec3> corners, Vec3 outward, const Paint& paint,
             bool continuesSheet = false);
    void Append(const Mesh& other, const Mat4& placement = Mat4());
    /// Gives the faces that use the main colour this one for good.
    void FixMainColor(Color color);

private:
    std::vector<Vec3> _corners;
    std::vector<Face> _faces;
    nightlark::Bounds _bounds;
    mutable std::uint64_t _fingerprint = 0;  // 0 until it is asked for
};

}  // namespace nightlark
