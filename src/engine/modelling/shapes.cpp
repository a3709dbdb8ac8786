#include "engine/modelling/shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace nightlark {
namespace {

/// Half a step in, so that a shape of 4 or 8 sides has flat faces towards the axes.
Vec2 AroundCircle(int step, int sides) {
    const float angle = glm::two_pi<float>() * (step + 0.5f) / sides;
    return {std::cos(angle), std::sin(angle)};
}

bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

bool IsConvex(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& corner = outline[(i + 1) % outline.size()];
        if (Cross(corner - outline[i], outline[(i + 2) % outline.size()] - corner) < 0) {
            return false;
        }
    }
    return true;
}

/// Cuts ears off an anticlockwise outline until the rest is convex.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t i = 0; i < outline.size() && !IsConvex(outline);) {
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 after = outline[(i + 1) % outline.size()];
        if (IsEar(outline, before, outline[i], after)) {
            pieces.push_back({before, outline[i], after});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

}  // namespace

Mesh MakeBox(Vec3 size, const Paint& paint, float bevel, Vec2 taper) {
    const Vec3 half = size * 0.5f;
    bevel = std::min({bevel, half.x, half.y, half.z});
    // Where the side that looks along `axis` ends, at the box's corner `signs`.
    const auto corner = [&](Vec3 signs, int axis) {
        Vec3 point = signs * (half - bevel);
        point[axis] = signs[axis] * half[axis];
        const Vec2 width = signs.y > 0 ? taper : Vec2(1);
        return point * Vec3(width.x, 1, width.y);
    };

    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const glm::mat3 axes(1);
        for (const Vec3& out : {axes[axis], -axes[axis]}) {
            const Vec3& u = axes[next];
            const Vec3& v = axes[(axis + 2) % 3];
            mesh.Add({corner(out - u - v, axis), corner(out + u - v, axis),
                      corner(out + u + v, axis), corner(out - u + v, axis)},
                     out, paint);
            for (const Vec3& edge : {out + u, out - u}) {
                mesh.Add({corner(edge - v, axis), corner(edge + v, axis), corner(edge + v, next),
                          corner(edge - v, next)},
                         edge, paint);
            }
        }
    }
    for (const Vec3& signs : Bounds{Vec3(-1), Vec3(1)}.Corners()) {
        mesh.Add({corner(signs, 0), corner(signs, 1), corner(signs, 2)}, signs, paint);
    }
    return mesh;
}

Mesh MakeLathe(std::span<const Vec2> profile, int sides, const Paint& paint) {
    const auto at = [&](Vec2 point, int step) {
        const Vec2 around = AroundCircle(step, sides) * point.x;
        return Vec3(around.x, point.y, around.y);
    };
    const auto ring = [&](Vec2 point) {
        std::vector<Vec3> corners(sides);
        for (int step = 0; step < sides; ++step) {
            corners[step] = at(point, step);
        }
        return corners;
    };

    Mesh mesh;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2& from = profile[i - 1];
        const Vec2& to = profile[i];
        for (int step = 0; step < sides; ++step) {
            mesh.Add({at(from, step), at(from, step + 1), at(to, step + 1), at(to, step)},
                     at({to.y - from.y, from.x - to.x}, step), paint);
        }
    }
    // A profile that returns to its start is a ring, and has no ends.
    if (profile.front() != profile.back()) {
        mesh.Add(ring(profile.front()), -WorldUp, paint);
        mesh.Add(ring(profile.back()), WorldUp, paint);
    }
    return mesh;
}

Mesh MakeSphere(int sides, const Paint& paint) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = glm::pi<float>() * band / bands;
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return MakeLathe(profile, sides, paint);
}

Mesh MakeExtrusion(std::span<const Vec2> outline, float depth, const Paint& paint) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += Cross(points[i], points[(i + 1) % points.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }

    Mesh mesh;
    const float half = depth * 0.5f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        mesh.Add({{from, -half}, {to, -half}, {to, half}, {from, half}},
                 {to.y - from.y, from.x - to.x, 0}, paint);
    }
    const auto pieces = ConvexPieces(points);
    for (const float side : {-1.0f, 1.0f}) {
        for (const std::vector<Vec2>& piece : pieces) {
            std::vector<Vec3> corners;
            for (const Vec2& point : piece) {
                corners.emplace_back(point, side * half);
            }
            mesh.Add(std::move(corners), {0, 0, side}, paint, &piece != &pieces.front());
        }
    }
    return mesh;
}

Mesh MakeTube(std::span<const Vec3> path, float radius, int sides, const Paint& paint) {
    Mesh mesh;
    Vec3 heading = Normalized(path[1] - path[0]);
    const Vec3 across =
        Normalized(glm::cross(heading, std::abs(heading.y) < 0.99f ? WorldUp : WorldRight));
    std::vector<Vec3> ring;
    for (int step = 0; step < sides; ++step) {
        const Vec2 around = AroundCircle(step, sides) * radius;
        ring.push_back(path[0] + across * around.x + glm::cross(heading, across) * around.y);
    }
    mesh.Add(ring, -heading, paint);

    for (std::size_t i = 1; i < path.size(); ++i) {
        heading = Normalized(path[i] - path[i - 1]);
        // Each length ends in a mitre, halfway between its heading and the next one.
        const Vec3 mitre =
            heading + (i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3());
        const float slant = std::max(glm::dot(heading, mitre), 0.1f);
        std::vector<Vec3> next;
        for (const Vec3& corner : ring) {
            next.push_back(corner + heading * (glm::dot(path[i] - corner, mitre) / slant));
        }
        for (int step = 0; step < sides; ++step) {
            const int beside = (step + 1) % sides;
            mesh.Add({ring[step], ring[beside], next[beside], next[step]},
                     ring[step] + ring[beside] - path[i - 1] * 2.0f, paint);
        }
        ring = std::move(next);
    }
    mesh.Add(ring, heading, paint);
    return mesh;
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) {
        matrix[axis] *= scale[axis];
    }
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace nightlark
