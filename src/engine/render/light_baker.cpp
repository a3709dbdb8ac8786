/*
 * Bakes the light of a scene's static models into polygons, vertices, a lightmap and probes, and
 * saves them under the scene's name. BakeLight gathers models and lamps and stops early if their
 * fingerprint equals the saved one. Otherwise Bake brings the meshes into the world's space, cuts
 * them into charts and lights them, and Packer lays the result out in arrays. Charts point at
 * meshes and Packer points at charts, so each must stay in place until the packing is done.
 */
#include "engine/render/light_baker.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/base/hasher.h"
#include "engine/render/internal/baked_scene.h"
#include "engine/render/internal/baking/corner_colors.h"
#include "engine/render/internal/baking/lighting.h"
#include "engine/render/internal/scenery.h"
#include "engine/render/light.h"
#include "engine/render/model_renderer.h"

namespace nightlark {
namespace {

/// Square metres.
constexpr float SmallestOccluder = 0.35f;
/// The tallest texture that every OpenGL ES 3.0 device takes.
constexpr int TallestLightmap = 2048;

/// By key, which also folds a renderer written twice into one.
using StaticModels = std::map<std::uint64_t, const ModelRenderer*>;

// Models come in the order of their keys, so their order in the tree does not matter. Lamps are
// added as they were found, so swapping two of them changes the value.
std::uint64_t Fingerprint(const StaticModels& models, const std::vector<Lamp>& lamps,
                          const Environment& environment) {
    Hasher hasher;
    for (const auto& [key, model] : models) {
        hasher.Add(key);
    }
    for (const Lamp& lamp : lamps) {
        hasher.Add(lamp.position, lamp.direction, lamp.light, lamp.range, lamp.radius, lamp.cone);
    }
    // The scene's picture is taken anew with each bake, so what only shows in it counts too.
    const Night& night = environment.night;
    const Viewpoint& picture = environment.picture;
    hasher.Add(night.moonDirection, night.moonlight, night.skylight, night.ambient, night.zenith,
               night.horizon, night.hazeDistance, picture.from, picture.at, picture.fieldOfView);
    return hasher.Value();
}

/// Level faces count from the world's axes, and upright ones along and up themselves.
Vec2 PatternPoint(const Pattern& pattern, Vec3 point, Vec3 normal) {
    // For a level face the cross product with the up axis would be close to zero and give no
    // usable direction, so the world's right stands in.
    const Vec3 level =
        std::abs(normal.y) > 0.99f ? WorldRight : Normalized(glm::cross(normal, WorldUp));
    const Vec3 along = AngleAxis(pattern.angle, normal) * level;
    // Dividing by the cell makes whole numbers fall on the borders of cells: 1 metre along, with
    // cells of 0.25, is 4.
    return Vec2(glm::dot(point, along), glm::dot(point, glm::cross(along, normal))) / pattern.cell;
}

/// Turns lit charts into the baked scene's arrays.
class Packer {
public:
    // Groups the visible charts by mesh and pattern, then finishes the lightmap. AddBatches may
    // only come after that, as the lightmap's final height goes into each mapped vertex.
    Packer(BakedScene& scene, std::span<const Chart> charts, const Lighting& lighting)
        : _scene(scene) {
        std::vector<const Chart*> mapped;
        // Details are written after what they lie on. Drawn first, they save shading it.
        for (auto chart = charts.rbegin(); chart != charts.rend(); ++chart) {
            // Hidden charts get neither polygons nor texels.
            if (lighting.IsHidden(*chart)) {
                continue;
            }
            _chartsOfMesh[chart->mesh][PatternIndex(chart->Paint().surface)].push_back(&*chart);
            // Charts whose light can be given by colours at their corners take no room in the
            // lightmap.
            if (std::optional<std::vector<Vec3>> colors = CornerColors(*chart, lighting)) {
                _cornerColors[&*chart] = std::move(*colors);
            } else {
                mapped.push_back(&*chart);
            }
        }
        FillLightmap(std::move(mapped), lighting);
    }

    /// A mesh that shows nothing still gets a batch, which says that it was baked.
    void AddBatches(std::uint64_t key, const Mesh& mesh) {
        // Looked up by address, so this must be the very mesh that the charts were made from. One
        // without visible charts gets an empty entry here.
        auto& byPattern = _chartsOfMesh[&mesh];
        if (byPattern.empty()) {
            _scene.batches.push_back({key});
        }
        for (const auto& [pattern, charts] : byPattern) {
            // A batch is an unbroken range of polygons with one pattern, so a mesh with two
            // patterns and some plain faces makes three batches.
            BakedScene::Batch batch{.key = key, .firstPolygon = PolygonCount(), .pattern = pattern};
            for (const Chart* chart : charts) {
                for (const Face& face : chart->faces) {
                    AddFace(*chart, face, batch.bounds);
                }
            }
            batch.polygonCount = PolygonCount() - batch.firstPolygon;
            _scene.batches.push_back(batch);
        }
    }

private:
    std::uint32_t PolygonCount() const {
        return static_cast<std::uint32_t>(_scene.polygons.size());
    }

    // Gives each surface the next free place in the scene's patterns when it is first met, and the
    // same place after that. The -1 for no surface is what StaticPainter calls Plain.
    int PatternIndex(const Surface* surface) {
        if (!surface) {
            return -1;
        }
        const auto [entry, isNew] = _patterns.emplace(surface, _scene.patterns.size());
        if (isNew) {
            _scene.patterns.push_back(surface->pattern);
        }
        return entry->second;
    }

    /// Stands the charts side by side on shelves, the tallest first.
    void FillLightmap(std::vector<const Chart*> charts, const Lighting& lighting) {
        constexpr int Width = BakedScene::LightmapWidth;
        std::ranges::stable_sort(charts, std::greater(), [](auto* one) { return one->samples.y; });
        // Starting at the right edge makes the first chart open the first shelf.
        glm::ivec2 corner(Width, 0);
        for (const Chart* chart : charts) {
            // The first chart on a shelf sets its height, and the sorting ensures that none after
            // it is taller. In a width of 100, charts of 60x20 and 30x12 share a shelf; one of
            // 40x8 no longer fits, and opens the next at row 20, making the height 28. Rows
            // already written keep their places as the lightmap grows, since its width is fixed.
            // No chart may be wider than the lightmap.
            if (corner.x + chart->samples.x > Width) {
                corner = {0, _lightmapHeight};
                _lightmapHeight += chart->samples.y;
                _scene.lightmap.resize(static_cast<std::size_t>(_lightmapHeight) * Width);
            }
            for (int y = 0; y < chart->samples.y; ++y) {
                for (int x = 0; x < chart->samples.x; ++x) {
                    _scene.lightmap[corner.x + x + (corner.y + y) * Width] =
                        StoredLight(*chart, {x, y}, lighting);
                }
            }
            _corners[chart] = corner;
            corner.x += chart->samples.x;
        }
    }

    BakedScene::Vertex MappedVertex(const Chart& chart, Vec3 corner) const {
        const Vec2 lightmapSize(BakedScene::LightmapWidth, _lightmapHeight);
        // The half leads to the middle of a texel. The other half, added after scaling to 65535,
        // rounds to the nearest step: 3.5 texels of 100 are 0.035, stored as 2294.
        const Vec2 texel = Vec2(_corners.at(&chart)) + chart.GridPoint(corner) + 0.5f;
        const Surface* surface = chart.Paint().surface;
        return {corner, ToBytes(Rgba(chart.Paint().color)), texel / lightmapSize * 65535.0f + 0.5f,
                surface ? PatternPoint(surface->pattern, corner, chart.Normal()) : Vec2()};
    }

    void AddFace(const Chart& chart, const Face& face, Bounds& bounds) {
        const std::span<const Vec3> corners = chart.mesh->Corners(face);
        const auto colors = _cornerColors.find(&chart);
        const float area = chart.mesh->Area(face);
        const Vec3 center =
            std::reduce(corners.begin(), corners.end()) / static_cast<float>(corners.size());
        // The polygon is tied to its vertices by their first index, so it must be made before they
        // are added.
        BakedScene::Polygon polygon{
            .facing = {center, face.normal * area},
            .firstVertex = static_cast<std::uint32_t>(_scene.vertices.size()),
            .vertexCount = static_cast<std::uint16_t>(corners.size()),
            .hasLightmap = colors == _cornerColors.end()};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            _scene.vertices.push_back(
                polygon.hasLightmap
                    ? MappedVertex(chart, corners[i])
                    : BakedScene::Vertex{corners[i], ToBytes({colors->second[i], 1})});
            polygon.bounds.Include(corners[i]);
            bounds.Include(corners[i]);
        }
        // An occluder has exactly four corners. A triangle repeats its last one, as corners[2] and
        // the back are then the same; polygons with more corners never become occluders.
        if (corners.size() <= 4 && area >= SmallestOccluder) {
            polygon.occluder = static_cast<std::int32_t>(_scene.occluders.size());
            _scene.occluders.push_back(
                {polygon.facing, {corners[0], corners[1], corners[2], corners.back()}});
        }
        _scene.polygons.push_back(polygon);
    }

    BakedScene& _scene;
    std::map<const Surface*, int> _patterns;
    std::map<const Mesh*, std::map<int, std::vector<const Chart*>>> _chartsOfMesh;
    std::unordered_map<const Chart*, glm::ivec2> _corners;
    std::unordered_map<const Chart*, std::vector<Vec3>> _cornerColors;
    int _lightmapHeight = 0;
};

// All meshes are added before the charts are made, as a growing vector would move them and leave
// the charts' pointers behind.
BakedScene Bake(const StaticModels& models, const std::vector<Lamp>& lamps, const Night& night) {
    std::vector<Mesh> meshes;
    for (const auto& [key, model] : models) {
        meshes.emplace_back().Append(model->Mesh(), model->Owner().LocalToWorld());
        meshes.back().FixMainColor(model->MainColor());
    }
    const std::vector<Chart> charts = MakeCharts(meshes, lamps);
    const Lighting lighting(charts, lamps, night);

    BakedScene scene{.probes = lighting.MakeProbes()};
    Packer packer(scene, charts, lighting);
    // Meshes were added in the map's order, so the two advance in step.
    auto mesh = meshes.begin();
    for (const auto& [key, model] : models) {
        packer.AddBatches(key, *mesh++);
    }
    return scene;
}

}  // namespace

// Returns true only after saving a new bake. Without an environment, or with nothing changed, it
// returns false and saves nothing.
bool BakeLight(const Object& scene, const std::string& sceneName) {
    const Scenery scenery = Scenery::Of(scene);
    if (scenery.environments.empty()) {
        return false;
    }
    const Environment& environment = *scenery.environments.back();
    StaticModels models;
    for (const ModelRenderer* model : scenery.models) {
        if (model->Owner().IsStatic()) {
            // Of two models with the same key, the first one found stays.
            models.emplace(BakedScene::KeyOf(*model), model);
        }
    }
    std::vector<Lamp> lamps;
    for (const Light* light : scenery.lights) {
        // The colour becomes linear before the intensity scales it: a channel of 0.5 at intensity
        // 2 gives 0.25 * 2.
        lamps.push_back({light->Owner().Position(), light->Owner().Forward(),
                         Linear(light->color) * light->intensity, light->range, light->radius,
                         light->cone});
    }

    const std::uint64_t fingerprint = Fingerprint(models, lamps, environment);
    if (BakedScene::LoadFingerprint(sceneName) == fingerprint) {
        return false;
    }
    BakedScene baked = Bake(models, lamps, environment.night);
    // The lightmap consists of whole rows, so this compares its height with the limit.
    if (baked.lightmap.size() > BakedScene::LightmapWidth * TallestLightmap) {
        environment.Owner().Fail("the scene has more static surface than one lightmap holds");
    }
    // Stored with the bake, so that the next call can tell whether anything has changed.
    baked.fingerprint = fingerprint;
    baked.Save(sceneName);
    return true;
}

}  // namespace nightlark
