/*
 * Builds models from short YAML part lists and checks their geometry, colours and error handling.
 * Load wraps a part in a red model under a fresh content path and loads it from there. Shapes are
 * judged by their enclosed volume, placement by the bounds, and colours by what the first face
 * resolves to.
 */
#include "engine/modelling/model.h"

#include "support/scene_test.h"

namespace nightlark {
namespace {

class ModelTest : public SceneTest {
protected:
    const Model& Load(const std::string& parts) {
        // The count starts anew with each test's fixture, so the first model loaded in a test is
        // Test1, a name the colour cases rely on.
        const std::string path = fmt::format("Test{}", ++_count);
        Content::Current().Provide(path, "kind: Model\ncolor: \"#FF0000\"\nparts: [" + parts + "]");
        return Content::Current().Load<Model>(path);
    }

private:
    int _count = 0;
};

/// It comes out right only for a closed shape whose faces all look outwards.
float Volume(const Model& model) {
    const std::vector<Vec3> corners = model.Triangles();
    // A face in a plane through the apex adds nothing, so its absence would go unseen. Many shapes
    // have such faces at the origin, hence this odd point.
    const Vec3 apex(0.7f, -1.3f, 0.4f);
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Each triangle forms a signed tetrahedron with the apex; one facing inwards subtracts its
        // volume.
        volume +=
            glm::dot(corners[i] - apex, glm::cross(corners[i + 1] - apex, corners[i + 2] - apex)) /
            6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    // A round shape with 4 sides has the cross section 2r². The cylinder gives 2 * 2 = 4, and the
    // first lathe 8 * 2 minus a hollow of 2 * 1, so 14. The last box is turned inside out by its
    // negative scale unless the winding is corrected, and mirroring on two axes makes four of it.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 1, bevel: 0.1}", 0.9453f},
        {"{box: 1, taper: 0}", 1.0f / 3},
        {"{cylinder: [1, 2], sides: 4, axis: x}", 4},
        {"{sphere: 1, sides: 4}", 4.0f / 3},
        {"{lathe: [[2, 0], [2, 2], [1, 2], [1, 1]], sides: 4}", 14},
        {"{lathe: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], sides: 4}", 6},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], depth: 2}",
         10},
        {"{tube: [[0, 0, 0], [0, 2, 0], [3, 2, 0]], radius: 0.5, sides: 4}", 2.5f},
        {"{box: 1, at: [2, 0, 2], scale: [-1, 1, 1], mirror: xz}", 4},
    };
    for (const auto& [part, volume] : cases) {
        EXPECT_NEAR(Volume(Load(part)), volume, 0.002f) << part;
    }
}

TEST_F(ModelTest, PlacesThenRepeatsThenMirrors) {
    // Copies stand at x = 1, 2 and 3, each reaching 0.433 to the side, so the row ends at 3.433
    // and its mirror image at -3.433. Mirroring before repeating would leave the left end at
    // -1.433.
    const Bounds bounds = Load(
                              "{cylinder: [0.5, 4], sides: 6, axis: z, on: [1, 3, 0], "
                              "repeat: {count: 3, step: [1, 0, 0]}, mirror: x}")
                              .Bounds();
    EXPECT_LT(glm::distance(bounds.min, Vec3(-3.433f, 3, -2)), 0.001f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(3.433f, 4, 2)), 0.001f);
}

TEST_F(ModelTest, OnlyPartsWithoutAColourFollowTheMainColour) {
    // This becomes Test1, red by its own main colour, which the cases below embed.
    Load("{box: 1}");
    const Color blue{0, 0, 1};
    const std::pair<const char*, Color> cases[] = {
        {"{box: 1, shade: 0.5}", {0, 0, 0.5f}},
        {"{color: white, parts: [{box: 1, shade: 0.5}]}", {0.5f, 0.5f, 0.5f}},
        {"{model: Test1}", {1, 0, 0}},
        {"{model: Test1, color: black}", {0, 0, 0}},
        {"{model: Test1, sharesColor: true}", blue},
    };
    for (const auto& [part, color] : cases) {
        EXPECT_EQ(Load(part).Mesh().Faces().front().paint.Resolved(blue), color) << part;
    }
}

TEST_F(ModelTest, RejectsFaultyParts) {
    for (const char* part :
         {"", "{at: 1}", "{box: 1, sides: 4}", "{cylinder: [1]}", "{sphere: 1, sides: 2}",
          "{tube: [[0, 0, 0]], radius: 1}", "{box: 1, mirror: w}", "{box: 1, surface: Lava}"}) {
        EXPECT_THROW(Load(part), ContentError) << part;
    }
}

}  // namespace
}  // namespace nightlark
