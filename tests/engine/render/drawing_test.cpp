/*
 * Draws small scenes at 320 by 180 pixels and checks the colours of single pixels in screenshots:
 * baked light, what hides what, outlines, lines, particles and model portraits. A test builds or
 * loads its objects, places a camera with Look, and then reads a world point with Seen, which
 * projects it through the main camera, so a camera has to exist first. Tests of baked light go
 * through OpenBakedRooms, which bakes the two rooms and then loads them. The outline tests count
 * green pixels in a row with RimRun, or look for gaps in a rim themselves.
 */
#include <GLES3/gl3.h>

#include <filesystem>

#include "app/setup.h"
#include "engine/canvas/ui_group.h"
#include "engine/device/gpu_waits.h"
#include "engine/render/camera.h"
#include "engine/render/light_baker.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_effect.h"
#include "engine/render/pictures.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

/// A lit room and, behind a wall at x = 0, a dark one.
constexpr const char* TwoRooms = R"(
kind: Scene
objects:
  - {name: Night, components: {Environment: {}}}
  - {name: Lamp, position: [-1.5, 2.4, 2], components: {Light: {color: white}}}
  - {name: Table, static: true, position: [-1.5, 1, 2], scale: [1, 0.1, 1], components: {ModelRenderer: {model: Cube}}}
  - name: House
    static: true
    components:
      Building:
        storeys:
          - rooms:
              - {name: Lit, area: [-4, 0, 0, 4], floor: white, walls: white}
              - {name: Dark, area: [0, 0, 4, 4], floor: white, walls: white}
            openings: [{window: [-2, 0], width: 0.6}]
)";

// Rows run from the top, with four bytes to a pixel. Nothing checks the range, so the point has to
// lie in the picture. An x beyond the width runs on into the following rows: with a width of 320,
// {330, 0} is the same pixel as {10, 1}.
glm::ivec4 PixelOf(const Bitmap& picture, glm::ivec2 fromTopLeft) {
    const std::uint8_t* pixel =
        &picture.pixels[(fromTopLeft.x + fromTopLeft.y * picture.width) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        ApplicationSettings settings = DefaultSettings();
        // Bakes go to the test's own data folder, so they don't mix with those of the default
        // settings.
        settings.bakedFolder = dataFolder.Path();
        device.screenSize = {320, 180};
        // The old application has to be gone before the new one is made. Assigning alone would
        // construct the new one first and destroy the old one after that.
        application.reset();
        application = std::make_unique<Application>(device, registry, settings);
        Content::Current().Provide("Cube", "kind: Model\nparts: [{box: 1}]");
        // The glow keeps the colour free of the scene's light, so tests can compare pixels with
        // exact red even where there is no lamp.
        Content::Current().Provide(
            "Red", "kind: Model\ncolor: \"#FF0000\"\nparts: [{box: 1, glow: true}]");
        Content::Current().Provide("Scenes/TwoRooms", TwoRooms);
    }

    static Object& StageRooms() { return World::Current().Stage(Scene::Named("TwoRooms").Root()); }

    // The bake has to come before the load, so that the scene finds its light when it opens. A
    // failed ASSERT leaves just this helper, and the calling test runs on.
    static void OpenBakedRooms() {
        ASSERT_TRUE(BakeLight(StageRooms(), "TwoRooms"));
        World::Current().LoadSceneNow("TwoRooms");
    }

    // Adds another camera with each call and leaves the earlier ones in place. The newest becomes
    // the main one, and disabling it gives the role back to the one before. The two points must
    // differ, or there is no direction to look in.
    Camera& Look(Vec3 from, Vec3 at) {
        Object& eye = Build("components: {Camera: {}}");
        eye.SetPosition(from);
        eye.SetRotation(LookRotation(at - from));
        return eye.Require<Camera>();
    }

    // Takes a new screenshot with each call, so two calls in a row look at two frames. Screen
    // points count y from the bottom and pictures count rows from the top, hence the flip: at 180
    // lines, a y of 150 is row 30. The fraction is cut off when the point becomes a pixel.
    glm::ivec3 Seen(Vec3 point) {
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(point);
        return PixelOf(Screenshot(), Vec2(onScreen.x, device.screenSize.y - onScreen.y));
    }

    // Red alone stands for brightness, which serves for the white surfaces that it is used on. The
    // camera stays behind as the main one, so a following Seen looks from the same place.
    int Brightness(Vec3 from, Vec3 at) {
        Look(from, at);
        return Seen(at).r;
    }

    const glm::ivec3 red{255, 0, 0};
};

TEST_F(DrawingTest, RaysGoWhereThingsAreDrawn) {
    Camera& first = Look({}, WorldForward);
    Camera& camera = Look({1, 2, 3}, {5, 1, 4});
    // The pixel is right of the middle, 160, so the ray must lean to the camera's right. A picture
    // and a ray that were both mirrored would still agree with each other, and this check tells
    // them apart from the correct case.
    const Vec3 target = camera.ScreenPointToRay({280, 150}).At(6);
    EXPECT_GT(glm::dot(target - camera.Owner().Position(), camera.Owner().Right()), 0);
    Build("scale: 0.3\ncomponents: {ModelRenderer: {model: Red}}").SetPosition(target);
    // The ray's 150 from the bottom is row 30 from the top.
    EXPECT_EQ(glm::ivec3(PixelOf(Screenshot(), {280, 30})), red);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(target)), Vec2(280, 150)), 0.01f);

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(DrawingTest, BakedLightCastsShadowsAndStopsAtWalls) {
    OpenBakedRooms();
    // The three spots are open floor, the floor straight below the lamp with the table between,
    // and the dark room's floor 0.16 from the wall.
    const int open = Brightness({-3, 1, 0.5f}, {-3, 0, 2});
    const int shaded = Brightness({-1.5f, 0.8f, 0.5f}, {-1.5f, 0, 2});
    const int behindWall = Brightness({1, 1, 2}, {0.16f, 0, 2});
    EXPECT_GT(open, shaded + 20);
    EXPECT_GT(shaded, behindWall + 20);
    // Even without the lamp the floor is not black. Nor may it be brighter at the foot of the wall
    // than further into the room, which would mean that lamplight leaks under the wall.
    EXPECT_GT(behindWall, 15);
    EXPECT_LE(behindWall, Brightness({2, 1, 2}, {2, 0, 3}));
}

TEST_F(DrawingTest, MovingThingsTakeTheLightOfTheirSideOfAWall) {
    OpenBakedRooms();
    Object& cube =
        Build("position: [-0.2, 1.2, 2]\nscale: 0.15\ncomponents: {ModelRenderer: {model: Cube}}");
    // Reads the cube's position when called, so it follows each move. The eye stands 0.1 off the
    // vertical, because a look straight down would run along the up axis and leave the turn of the
    // camera open.
    const auto topOfCube = [&] {
        return Brightness(cube.Position() + Vec3(0, 0.8f, -0.1f), cube.Position());
    };
    const int lit = topOfCube();
    // This is 0.4 from the lit position but across the wall at x = 0. Light blended over that
    // distance would make the cube brighter here than at x = 2.2, deep in the same room.
    cube.SetPosition({0.2f, 1.2f, 2});
    const int dark = topOfCube();
    cube.SetPosition({2.2f, 1.2f, 2});
    EXPECT_GT(lit, dark + 60);
    EXPECT_NEAR(dark, topOfCube(), 8);
}

TEST_F(DrawingTest, WallsHideThingsButNotWhatShowsThroughAWindowOrIsHeld) {
    OpenBakedRooms();
    Object& cube =
        Build("position: [-2.15, 1.5, -1]\nscale: 0.1\ncomponents: {ModelRenderer: {model: Red}}");
    Look({-2.15f, 1.5f, 3}, cube.Position());
    // The window spans x from -2.3 to -1.7 and lies between the eye and the cube, so the red need
    // not be exact.
    EXPECT_GT(Seen(cube.Position()).r, 230);

    cube.SetPosition({0.5f, 1.5f, 2});
    Look({-1, 1.5f, 2}, cube.Position());
    EXPECT_NE(Seen(cube.Position()), red);
    // The cube has not moved and the wall still stands before it. Being under an object of the
    // Hands layer is what lets it show.
    cube.SetParent(&Build("layer: Hands"));
    EXPECT_EQ(Seen(cube.Position()), red);
}

TEST_F(DrawingTest, ALargelyHiddenFaceFillsTheWindowThatItIsSeenThrough) {
    // Replaces the scene under the same name, so it has to happen before the rooms are baked. The
    // added red face is 60 by 30 and lies outside at z = -8.5, where the house hides nearly all of
    // it from the eyes inside.
    Content::Current().Provide("Scenes/TwoRooms", std::string(TwoRooms) + R"(
  - {static: true, position: [0, 0, -9], scale: [60, 30, 1], components: {ModelRenderer: {model: Red}}})");
    OpenBakedRooms();
    for (const Vec3& eye : {Vec3(-2, 1.5f, 2), Vec3(-2.6f, 1.2f, 2), Vec3(-1.6f, 1.9f, 1.5f)}) {
        Look(eye, {-1.5f, 1.5f, 0});
        // Two points of the window, low on one side of its middle and high on the other, so that a
        // face drawn over just part of the opening is noticed.
        for (const Vec3& pane : {Vec3(-2.13f, 1.15f, 0), Vec3(-1.87f, 2, 0)}) {
            const glm::ivec3 seen = Seen(pane);
            EXPECT_GT(seen.r, seen.g + 150) << eye.x << " " << pane.x;
        }
    }
}

TEST_F(DrawingTest, ABakedModelIsGoneInTheFrameThatItIsSwitchedOff) {
    OpenBakedRooms();
    const Vec3 table(-1.5f, 1, 2);
    const int withTable = Brightness({-1.5f, 2, 1}, table);
    for (ModelRenderer* model : FindAllInScene<ModelRenderer>()) {
        model->Owner().SetActive(model->Owner().Name() != "Table");
    }
    // The first frame after the switch. The table must be gone from it already, and the next frame
    // must look the same, so nothing may lag behind by a frame.
    const int without = Seen(table).r;
    EXPECT_LT(without, withTable - 20);
    EXPECT_EQ(without, Seen(table).r);
}

TEST_F(DrawingTest, TheWorldIsBackInTheFrameThatACoverBeginsToFade) {
    Build("position: [0, 0, 3]\ncomponents: {ModelRenderer: {model: Red}}");
    Look({}, WorldForward);
    auto& cover = Build(R"(components: {Canvas: {}, UiGroup: {}, Image: {color: "#0000FF"}})")
                      .Require<UiGroup>();
    // Two frames under the full cover give the renderer the chance to leave out the world behind
    // it. The very next frame then has to show the world again.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Seen({0, 0, 3}), glm::ivec3(0, 0, 255));
    }
    cover.SetAlpha(0.9f);
    // A cover of 0.9 lets a tenth of the red through: 255 * 0.1 is about 25.
    EXPECT_NEAR(Seen({0, 0, 3}).r, 25, 2);
}

// BakeLight tells whether it baked. The second call finds nothing changed, and then moving the
// lamp or the table is, each by itself, reason enough to bake again.
TEST_F(DrawingTest, BakesAgainOnlyWhenSomethingChanged) {
    Object& scene = StageRooms();
    EXPECT_TRUE(BakeLight(scene, "TwoRooms"));
    EXPECT_FALSE(BakeLight(scene, "TwoRooms"));
    for (const char* name : {"Lamp", "Table"}) {
        scene.FindChild(name)->SetPosition({-2, 2, 1});
        EXPECT_TRUE(BakeLight(scene, "TwoRooms")) << name;
    }
}

TEST_F(DrawingTest, ADamagedBakeLeavesTheSceneVisible) {
    OpenBakedRooms();
    // Cuts the file off after the scene is loaded but before the test's first screenshot.
    std::filesystem::resize_file(Content::BakedFile("TwoRooms.light"), 5000);
    // The spot is in the room that the lamp does not reach, so a value over 200 has to come from
    // drawing without the baked light.
    EXPECT_GT(Brightness({2, 1, 2}, {2, 0, 3}), 200);
}

TEST_F(DrawingTest, AnOutlineRimsTheModelsUnderItWhileEnabled) {
    Look({}, WorldForward);
    // A mirrored model turns its faces over.
    for (const char* scale : {"[1, 1, 1]", "[-1, 1, 1]"}) {
        Object& thing = Build(fmt::format(R"(
            position: [0, 0, 3.5]
            components: {{Outline: {{color: "#00FF00", width: 16}}}}
            children: [{{scale: {}, components: {{ModelRenderer: {{model: Red}}}}}}])",
                                          scale));
        // The box is 1 wide with its front face at z = 3, so its edges there are at x = 0.5 and
        // -0.5, and this point lies 0.03 outside. A width of 16 at 720 lines makes a rim of 4
        // pixels at 180.
        const Vec3 rim(0.53f, 0, 3);
        EXPECT_LT(Seen(rim).g, 100) << scale;
        thing.Require<Outline>().SetEnabled(true);
        EXPECT_EQ(Seen(rim), glm::ivec3(0, 255, 0)) << scale;
        EXPECT_EQ(Seen({-0.53f, 0, 3}), glm::ivec3(0, 255, 0)) << scale;
        // Tinted, with no rim over its own pixels.
        EXPECT_LT(Seen({0.4f, 0, 3}).g, 100) << scale;
        const int red = Seen(thing.Position()).r;
        EXPECT_GT(red, 200) << scale;
        EXPECT_LT(red, 250) << scale;
        // Both scales use the same place, so the first box has to go before the second is built.
        Destroy(thing);
    }
}

TEST_F(DrawingTest, AnOutlineIsWholeFromItsFirstFrameAndAsTheEyeTurnsFastAndNeverWaitsForTheGpu) {
    Object& thing = Build(R"(
        position: [0, 0, 3.5]
        components: {Outline: {color: "#00FF00", width: 16}}
        children: [{components: {ModelRenderer: {model: Red}}}])");
    Camera& eye = Look({}, WorldForward);
    // Draws one frame without the outline before the count is read, so that waits from starting up
    // are not put down to the outline.
    Screenshot();
    const std::int64_t waits = GpuWaits();
    thing.Require<Outline>().SetEnabled(true);
    // The box swings from one side of the screen to the other and back, a frame at a time.
    for (const float yaw : {-32.0f, -12.0f, 14.0f, 32.0f, 5.0f, -30.0f}) {
        eye.Owner().SetRotation(FromEuler({0, yaw, 0}));
        // One picture serves both sides, so that each turn gets a single frame. A second
        // screenshot would give a late rim time to catch up.
        const Bitmap picture = Screenshot();
        for (const float side : {-0.53f, 0.53f}) {
            const Vec3 seen = eye.WorldToScreenPoint({side, 0, 3});
            EXPECT_EQ(
                glm::ivec3(PixelOf(picture, glm::ivec2(seen.x, device.screenSize.y - seen.y))),
                glm::ivec3(0, 255, 0))
                << yaw << " " << side;
        }
    }
    EXPECT_EQ(GpuWaits(), waits);
}

TEST_F(DrawingTest, AnOutlineShowsOnlyWhereItsObjectIsSeen) {
    Content::Current().Provide("Blue",
                               "kind: Model\ncolor: \"#0000FF\"\nparts: [{box: 1, glow: true}]");
    Build(R"(
        position: [0, 0, 3.5]
        components: {Outline: {color: "#00FF00", width: 16, enabled: true}}
        children: [{components: {ModelRenderer: {model: Red}}}])");
    Object& hands = Build("layer: Hands");
    Look({}, WorldForward);
    const glm::ivec3 blue{0, 0, 255};
    // Each covers the left of the outlined box and of its rim.
    struct Cover {
        const char* name;
        Vec3 position;
        float scale;
        Object* parent;
        // The rim runs around what shows of the box, over the edge of the world, but never over
        // the hands.
        bool isRimBesideWhatShows;
    };
    // The first cover stands in front of the box. The second is behind it, at z = 7, but hides it
    // all the same because it belongs to the hands.
    for (const auto& [name, position, scale, parent, isRimBesideWhatShows] :
         {Cover{"nearer", {-0.6f, 0, 2.5f}, 1, nullptr, true},
          Cover{"held behind it", {-1.4f, 0, 7}, 2, &hands, false}}) {
        Object& cover = Build("components: {ModelRenderer: {model: Blue}}");
        // The parent comes first, so that position and scale are set under the parent that the
        // cover will keep.
        cover.SetParent(parent);
        cover.SetPosition(position);
        cover.SetLocalScale(Vec3(scale));
        EXPECT_EQ(Seen({-0.53f, 0, 3}), blue) << name;
        EXPECT_EQ(Seen({-0.3f, 0, 3}), blue) << name;
        // Where the far end of the cover's right side is seen, in the plane of the box's face.
        const float edge = (position.x + scale / 2) * 3 / (position.z + scale / 2);
        // A little to the cover's side of that edge, so green here means that the rim is drawn
        // over the cover.
        EXPECT_EQ(Seen({edge - 0.04f, 0, 3}).g > 200, isRimBesideWhatShows) << name;
        EXPECT_EQ(Seen({0.53f, 0, 3}), glm::ivec3(0, 255, 0)) << name;
        EXPECT_GT(Seen({0.3f, 0, 3}).r, 200) << name;
        Destroy(cover);
    }
}

/// How many pixels of an outline's green lie in a row from a point on the screen, in a direction.
int RimRun(const Bitmap& picture, glm::ivec2 fromTopLeft, glm::ivec2 step) {
    const auto isRim = [&](glm::ivec2 at) {
        const glm::ivec4 pixel = PixelOf(picture, at);
        return pixel.g > 200 && pixel.r < 100 && pixel.b < 100;
    };
    // Out of the object first.
    glm::ivec2 at = fromTopLeft;
    while (!isRim(at) && PixelOf(picture, at).r > 150) {
        at += step;
    }
    int run = 0;
    for (; isRim(at); at += step) {
        ++run;
    }
    return run;
}

TEST_F(DrawingTest, AnOutlineIsAsWideWhereItsObjectMeetsOtherThingsAsAnywhereElse) {
    Content::Current().Provide("Grey",
                               "kind: Model\ncolor: \"#606060\"\nparts: [{box: 1, glow: true}]");
    // The slab's top is at y = 0, where the box, centred at 0.5, stands with its whole base.
    Build("position: [0, -0.5, 0]\nscale: [30, 1, 60]\ncomponents: {ModelRenderer: {model: Grey}}");
    // A post that stands a little in front of the box's right side, as a frame does of a door.
    Object& post = Build("scale: [0.2, 1, 0.1]\ncomponents: {ModelRenderer: {model: Grey}}");
    Object& thing = Build(R"(
        components: {Outline: {color: "#00FF00", width: 40, enabled: true}}
        children: [{components: {ModelRenderer: {model: Red}}}])");
    Camera& eye = Look({0, 1.6f, 0}, WorldForward);
    for (const float distance : {2.5f, 5.0f, 10.0f}) {
        thing.SetPosition({0, 0.5f, distance});
        // The post spans x from 0.45 to 0.65 and so hides the box's right edge at 0.5. Its back is
        // 0.01 in front of the box's face, a step in depth so small that the rim is easily lost
        // there.
        post.SetPosition({0.55f, 0.5f, distance - 0.56f});
        eye.Owner().SetRotation(LookRotation(thing.Position() - eye.Owner().Position()));
        const Bitmap picture = Screenshot();
        const auto onScreen = [&](Vec3 point) {
            const Vec3 seen = eye.WorldToScreenPoint(point);
            return glm::ivec2(seen.x, device.screenSize.y - seen.y);
        };
        // 40 at 720 lines is 10 pixels at 180.
        const int left = RimRun(picture, onScreen({-0.3f, 0.5f, distance}), {-1, 0});
        EXPECT_NEAR(left, 10, 1) << distance;
        // Goes down the face and over its base, where the floor touches the box.
        EXPECT_NEAR(RimRun(picture, onScreen({-0.3f, 0.2f, distance - 0.5f}), {0, 1}), left, 1)
            << "under its base at " << distance;
        for (const float height : {0.3f, 0.5f, 0.7f}) {
            // Goes right until the post cuts off the face. The rim has to lie on the post there,
            // as wide as on the free side.
            EXPECT_NEAR(RimRun(picture, onScreen({0.3f, height, distance - 0.5f}), {1, 0}), left, 1)
                << "along the post at " << distance << " and " << height;
        }
        // Nothing of the rim speckles the face, which is drawn twice, each time by another shader.
        for (const float x : {-0.35f, 0.0f, 0.35f}) {
            EXPECT_LT(PixelOf(picture, onScreen({x, 0.5f, distance - 0.5f})).g, 100) << distance;
        }
    }
}

TEST_F(DrawingTest, AnOutlineIsAsWideAroundASliverOfItsObjectWhereverThatFalls) {
    Content::Current().Provide("Grey",
                               "kind: Model\ncolor: \"#606060\"\nparts: [{box: 1, glow: true}]");
    // A wall that hides all but the box's left end.
    Object& wall = Build("scale: [3, 3, 0.1]\ncomponents: {ModelRenderer: {model: Grey}}");
    Build(R"(
        position: [0, 0, 3]
        scale: [2, 1, 1]
        components: {Outline: {color: "#00FF00", width: 40, enabled: true}}
        children: [{components: {ModelRenderer: {model: Red}}}])");
    Camera& eye = Look({}, WorldForward);
    // The sliver's far edge sweeps across more than the rim's reach twice over, a pixel at a time.
    for (int step = 0; step < 30; ++step) {
        const float edge = -0.7f + 0.016f * static_cast<float>(step);
        // The wall is 3 wide, so its left edge is at the given x.
        wall.SetPosition({edge + 1.5f, 0, 2});
        const Bitmap picture = Screenshot();
        // Carries the wall's edge from z = 2 to the box's face at z = 2.5, then steps 0.04 to the
        // left onto the sliver. That also clears the wall's nearer front at z = 1.95: for an edge
        // of -0.7 the front reaches about -0.897 and the point is at -0.915, with the box's end at
        // -1.
        const Vec3 seen = eye.WorldToScreenPoint({edge * 2.5f / 2 - 0.04f, 0, 2.5f});
        const glm::ivec2 sliver(seen.x, device.screenSize.y - seen.y);
        EXPECT_NEAR(RimRun(picture, sliver, {-1, 0}), 10, 1) << "beyond its end at " << step;
        EXPECT_NEAR(RimRun(picture, sliver, {1, 0}), 10, 1) << "over the wall at " << step;
        // Nothing of the rim where the box is hidden far from what shows of it.
        EXPECT_LT(PixelOf(picture, sliver + glm::ivec2(30, 0)).g, 100) << step;
    }
}

TEST_F(DrawingTest, AWideOutlineRimsASpeckWhereverThatFalls) {
    const std::string Speck = R"(
        scale: [0.06, 0.06, 0.06]
        components: {Outline: {color: "#00FF00", width: 80, enabled: true}}
        children: [{components: {ModelRenderer: {model: Red}}}])";
    Object& speck = Build(Speck);
    // Another, 30 pixels lower and 26 to the right, at times in the same tile of the marks but in
    // the next word of the bits, which must not narrow what the tile holds of the first.
    Object& partner = Build(Speck);
    Camera& eye = Look({}, WorldForward);
    // First the speck by itself, then with the partner, so a failure tells which case broke.
    for (const bool hasPartner : {false, true}) {
        partner.SetActive(hasPartner);
        // At 180 lines, 80 reaches 20 pixels, over more than two words of the bits, and the speck
        // moves across more than a word, about a pixel at a time.
        for (int step = 0; step < 40; ++step) {
            speck.SetPosition({-0.4f + 0.02f * static_cast<float>(step), 0.58f, 3});
            // Half a unit right and 0.58 lower puts the partner on the middle line, and it keeps
            // that offset as both move.
            partner.SetPosition(speck.Position() + Vec3(0.5f, -0.58f, 0));
            const Bitmap picture = Screenshot();
            const Vec3 seen = eye.WorldToScreenPoint(speck.Position());
            const glm::ivec2 middle(seen.x, device.screenSize.y - seen.y);
            int missing = 0;
            for (int up = -16; up <= 16; ++up) {
                for (int across = -16; across <= 16; ++across) {
                    const int distance = up * up + across * across;
                    // The ring leaves out the speck itself, within 4 pixels of the middle, and
                    // ends at 16, well inside the reach of 20. Comparing squares spares the root:
                    // 3 up and 4 across give 25, which lies between 16 and 256.
                    const bool isRim = distance >= 4 * 4 && distance <= 16 * 16;
                    missing += isRim && PixelOf(picture, middle + glm::ivec2(across, up)).g < 200;
                }
            }
            EXPECT_EQ(missing, 0) << hasPartner << " " << step;
        }
    }
}

TEST_F(DrawingTest, AnOutlineRimsItsObjectAnywhereOnALargeScreen) {
    // Its tiles fill several rows of the texture that they are kept in.
    device.screenSize = {1280, 720};
    Object& thing = Build(R"(
        scale: [0.06, 0.06, 0.06]
        components: {Outline: {color: "#00FF00", width: 4, enabled: true}}
        children: [{components: {ModelRenderer: {model: Red}}}])");
    Camera& eye = Look({}, WorldForward);
    // How far the screen reaches up and across, 3 m ahead.
    const float up = 3 * std::tan(glm::radians(eye.FieldOfView() / 2));
    const Vec2 reach(up * device.screenSize.x / device.screenSize.y, up);
    // From about 50 pixels of each edge.
    for (const float across : {0.04f, 0.27f, 0.5f, 0.73f, 0.96f}) {
        for (const float height : {0.06f, 0.27f, 0.5f, 0.73f, 0.94f}) {
            // Turns shares of the screen into -1 to 1 and then into units: 0.04 across becomes
            // -0.92 of the reach, about 51 of 1280 pixels from the edge.
            thing.SetPosition(Vec3((Vec2(across, height) * 2.0f - 1.0f) * reach, 3));
            const Bitmap picture = Screenshot();
            const Vec3 seen = eye.WorldToScreenPoint(thing.Position());
            const glm::ivec2 middle(seen.x, device.screenSize.y - seen.y);
            // The box is at most 25 pixels across, so its rim lies within 20 of its middle.
            for (const glm::ivec2& step :
                 {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)}) {
                int rim = 0;
                // Counts the green pixels over the whole stretch instead of one run, so stray ones
                // past the rim would count as well. At 720 lines a width of 4 is 4 pixels.
                for (int far = 0; far <= 20; ++far) {
                    const glm::ivec4 pixel = PixelOf(picture, middle + step * far);
                    rim += pixel.g > 200 && pixel.r < 100 && pixel.b < 100;
                }
                EXPECT_NEAR(rim, 4, 1) << across << " " << height << " " << step.x << "," << step.y;
            }
        }
    }
}

TEST_F(DrawingTest, OutlinesOfTwoWidthsEachRimTheirOwnObject) {
    // At 180 lines these widths give rims of 4 and 10 pixels. Both outlines are on in the same
    // frame, so neither width may be used for the other box.
    for (const auto& [x, width] : {std::pair(-1.2f, 16), std::pair(1.2f, 40)}) {
        Build(fmt::format(R"(
            position: [{}, 0, 4]
            components: {{Outline: {{color: "#00FF00", width: {}, enabled: true}}}}
            children: [{{components: {{ModelRenderer: {{model: Red}}}}}}])",
                          x, width));
    }
    Camera& eye = Look({}, WorldForward);
    const Bitmap picture = Screenshot();
    for (const auto& [x, expected] : {std::pair(-1.2f, 4), std::pair(1.2f, 10)}) {
        const Vec3 seen = eye.WorldToScreenPoint({x, 0, 3.5f});
        const glm::ivec2 middle(seen.x, device.screenSize.y - seen.y);
        EXPECT_NEAR(RimRun(picture, middle, {0, -1}), expected, 1) << x;
        EXPECT_NEAR(RimRun(picture, middle, {0, 1}), expected, 1) << x;
    }
}

TEST_F(DrawingTest, AnOutlineRimsWhatShowsOfItsObjectAmongBakedThings) {
    // A baked box and a moving one, each behind a baked post too small to be drawn early.
    Content::Current().Provide("Scenes/TwoRooms", std::string(TwoRooms) + R"(
  - {static: true, position: [-2.22, 1.6, 1.5], scale: 0.085, components: {ModelRenderer: {model: Cube}}}
  - {static: true, position: [-1.78, 1.6, 1.5], scale: 0.085, components: {ModelRenderer: {model: Cube}}}
  - static: true
    position: [-2.6, 1.6, 3.2]
    scale: 0.6
    components: {Outline: {color: "#00FF00", width: 16}, ModelRenderer: {model: Red}})");
    OpenBakedRooms();
    // The moving box is not built yet, so the one outline in the scene is that of the baked box.
    Object& baked = FindInScene<Outline>()->Owner();
    Object& moving = Build(R"(
        position: [-1.4, 1.6, 3.2]
        scale: 0.6
        components: {Outline: {color: "#00FF00", width: 16}, ModelRenderer: {model: Red}})");
    Look({-2, 1.6f, 0.5f}, {-2, 1.6f, 3});
    const glm::ivec3 green(0, 255, 0);
    for (const auto& [name, thing, side] :
         {std::tuple("baked", &baked, -1.0f), std::tuple("moving", &moving, 1.0f)}) {
        // Just before the post's front. The post is much nearer than the box, so from the eye it
        // stands in front of the box's face, with red on both sides of it.
        const Vec3 post(-2 + side * 0.22f, 1.6f, 1.45f);
        // Taken before the outline is on, as the colour that the middle of the post has to keep.
        const glm::ivec3 postSeen = Seen(post);
        thing->Require<Outline>().SetEnabled(true);
        EXPECT_EQ(Seen(thing->Position() + Vec3(side * 0.33f, 0, -0.3f)), green) << name;
        // The post is 0.085 wide, so 0.04 from its middle is still on it, close to its outer edge.
        // The rim of the box's visible part reaches over the post there, but not as far as its
        // middle.
        EXPECT_EQ(Seen(post + Vec3(side * 0.04f, 0, 0)), green) << name << " along the post";
        EXPECT_EQ(Seen(post), postSeen) << name;
        // Switched off again, so that the next box is tested with its outline alone.
        thing->Require<Outline>().SetEnabled(false);
    }
}

TEST_F(DrawingTest, AnOutlineLeavesTheScreenOpaque) {
    // A window may be composited by its fourth channel, which marks where an outline's object
    // shows while it is drawn, and which a screenshot leaves out.
    Build("position: [-0.6, 0, 2.5]\ncomponents: {ModelRenderer: {model: Red}}");
    Look({}, WorldForward);
    // An opaque green and a half-transparent one, because blending could also change the fourth
    // channel. The rim's green is therefore compared with 100 and not with 255.
    for (const char* color : {"#00FF00", "#00FF0080"}) {
        Object& thing = Build(fmt::format(R"(
            position: [0, 0, 3.5]
            components: {{Outline: {{color: "{}", width: 16, enabled: true}}}}
            children: [{{components: {{ModelRenderer: {{model: Red}}}}}}])",
                                          color));
        EXPECT_GT(Seen({0.53f, 0, 3}).g, 100) << color;
        std::vector<glm::u8vec4> pixels(device.screenSize.x * device.screenSize.y);
        // Reads the screen directly, since the screenshot has no use here. It has to follow Seen,
        // which draws the frame.
        glReadPixels(0, 0, device.screenSize.x, device.screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        EXPECT_EQ(std::ranges::count_if(pixels, [](glm::u8vec4 pixel) { return pixel.a != 255; }),
                  0)
            << color;
        Destroy(thing);
    }
}

TEST_F(DrawingTest, ASlantingEdgeIsSmoothed) {
    Build("position: [0, 0, 3]\nrotation: [0, 0, 6]\ncomponents: {ModelRenderer: {model: Red}}");
    Look({}, WorldForward);
    const Bitmap picture = Screenshot();
    int blended = 0;
    for (int pixel = 0; pixel < picture.width * picture.height; ++pixel) {
        // With y at 0, the x alone counts through the whole picture, row after row.
        const glm::ivec4 color = PixelOf(picture, {pixel, 0});
        // Neither the full red of the box nor the dark ground, but a mixture of both. Without
        // smoothing, the edges tilted by 6 degrees would jump from one to the other and leave no
        // such pixels.
        blended += color.r > 80 && color.r < 220 && color.g < 60;
    }
    EXPECT_GT(blended, 80);
}

TEST_F(DrawingTest, LinesAndSparksShowAndGo) {
    Look({}, WorldForward);
    auto& line =
        Build("components: {LineRenderer: {color: danger, width: 0.2}}").Require<LineRenderer>();
    line.SetPoints({{-1, 0, 3}, {1, 0, 3}});
    EXPECT_GT(Seen({0.5f, 0, 3}).r, 200);
    line.SetEnabled(false);
    EXPECT_LT(Seen({0.5f, 0, 3}).r, 60);

    auto& effect = Build("position: [0, 0, 3]\ncomponents: {ParticleEffect: {size: 0.4}}")
                       .Require<ParticleEffect>();
    effect.Play();
    Run(0.3s);
    // Looks at a living particle, since where the sparks fly is not fixed here. One has to exist
    // by now, as front() needs a list that is not empty.
    EXPECT_GT(Seen(effect.Particles().front().position).r, 150);
    // With the 0.3 seconds already run, this ends 0.02 after the effect's duration, when its
    // particles must be gone.
    Run(std::chrono::duration<double>(effect.Duration() - 0.28));
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(DrawingTest, APortraitShowsItsModelOnAClearGround) {
    const Bitmap& picture = ModelPicture("Red");
    // Half the width serves for both coordinates, so the picture is taken to be square.
    EXPECT_EQ(PixelOf(picture, glm::ivec2(picture.width / 2)), glm::ivec4(red, 255));
    EXPECT_EQ(PixelOf(picture, {0, 0}).a, 0);
}

}  // namespace
}  // namespace nightlark
