// A scene's static geometry and light, as the baker leaves them in the build folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/modelling/bounds.h"
#include "engine/modelling/surface.h"
#include "engine/render/internal/probe_grid.h"

namespace nightlark {

class ModelRenderer;

struct BakedScene {
    static constexpr int LightmapWidth = 1024;

    struct Vertex {
        Vec3 position;
        glm::u8vec4 color;
        glm::u16vec2 lightmapPoint;
        Vec2 patternPoint;  // in cells
    };

    /// Where a flat face is, which way it looks and how large it is.
    struct Facing {
        Vec3 center;
        Vec3 areaNormal;  // as long as the face is large

        bool IsSeenFrom(Vec3 eye) const { return glm::dot(areaNormal, eye - center) > 0; }
        /// Whether it takes up about so many steradians or more.
        bool Fills(float solidAngle, Vec3 eye) const {
            const float distance = glm::distance(eye, center);
            return glm::dot(areaNormal, eye - center) > solidAngle * distance * distance * distance;
        }
    };

    /// Flat and convex. Its corners are vertices in a row.
    struct Polygon {
        Facing facing;
        Bounds bounds;
        std::int32_t occluder = -1;  // -1 for none
        std::uint32_t firstVertex = 0;
        std::uint16_t vertexCount = 0;
        /// Without a lightmap, the light is in the colours of its corners.
        std::uint16_t hasLightmap = true;
    };

    /// The faces of one renderer that have the same pattern.
    struct Batch {
        std::uint64_t key = 0;
        Bounds bounds;
        std::uint32_t firstPolygon = 0;
        std::uint32_t polygonCount = 0;
        std::int32_t pattern = -1;  // -1 for none
        std::uint32_t unused = 0;   // leaves no padding to be written to the file
    };

    /// A face large enough to hide things. A triangle repeats its last corner.
    struct Occluder {
        Facing facing;
        std::array<Vec3, 4> corners;
    };

    /// Of everything that the bake depends on.
    std::uint64_t fingerprint = 0;
    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
    std::vector<Batch> batches;  // in the order of their keys
    std::vector<Pattern> patterns;
    std::vector<Occluder> occluders;
    std::vector<glm::u8vec4> lightmap;
    ProbeGrid probes;

    /// What a renderer's batches are found by. One that has changed since the bake finds none.
    static std::uint64_t KeyOf(const ModelRenderer& renderer);

    /// Nothing for a file that is missing, cut short or from another version.
    static std::optional<BakedScene> Load(const std::string& sceneName);
    static std::optional<std::uint64_t> LoadFingerprint(const std::string& sceneName);
    void Save(const std::string& sceneName) const;
};

}  // namespace nightlark
