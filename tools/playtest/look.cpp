/*
 * Takes pictures of a scene or of single models without playing, and lays them out on one sheet.
 * `Look` stages and bakes the scene, gathers viewpoints from the request, and photographs them one
 * by one through the renderer's preview. `WritePortraits` goes straight from content paths to
 * model pictures. Both end in `Sheet` and `WritePicture`, and bad requests or failed writes
 * surface as `std::runtime_error`.
 */
#include "look.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "bake.h"
#include "engine/render/building.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {
namespace {

constexpr float EyeHeight = 1.65f;
constexpr int SheetWidth = 1920;

/// Lays pictures of one size out in rows, over a grey ground.
Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
    // Needs at least one picture, and takes the size of the first for all of them.
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // Rows are rounded up: 7 pictures in 3 columns take (7 + 3 - 1) / 3 = 3. With fewer pictures
    // than columns the sheet is only as wide as they are.
    Bitmap sheet{width * std::min(columns, count), height * ((count + columns - 1) / columns)};
    // The loop writes only the three colours, so this also sets the sheet's alpha to opaque. Cells
    // left over in the last row stay white.
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
    for (int i = 0; i < count; ++i) {
        for (int pixel = 0; pixel < width * height; ++pixel) {
            const int x = i % columns * width + pixel % width;
            const int y = i / columns * height + pixel / width;
            const std::uint8_t* source = &pictures[i].pixels[pixel * 4];
            for (int channel = 0; channel < 3; ++channel) {
                // Blends by the picture's alpha over grey 96: a value of 200 at alpha 128 gives
                // (200 * 128 + 96 * 127) / 255 = 148.
                sheet.pixels[(x + y * sheet.width) * 4 + channel] =
                    (source[channel] * source[3] + 96 * (255 - source[3])) / 255;
            }
        }
    }
    return sheet;
}

/// From high in a corner, over whatever stands there. `corner` is -1 or 1 on each axis.
Viewpoint RoomView(const Building& building, const Rect& area, float level, Vec2 corner) {
    // Stands 0.75 m in from both walls. In a room of 4 by 3 m, corner -1 lies at (-1.25, -0.75)
    // from the centre. The plan's second axis is the building's Z.
    const Vec2 from = area.Center() + corner * (area.size / 2.0f - 0.75f);
    return {building.Owner().ToWorld({from.x, level + EyeHeight + 0.2f, from.y}),
            building.Owner().ToWorld({area.Center().x, level + 1.35f, area.Center().y}), 68};
}

// A room asked for by name is seen from two opposite corners, while "all" takes one view of each
// room. Rooms that share a name are all included. The count from before tells whether this name
// added anything.
void AddRoomViews(const Object& scene, const std::string& name, std::vector<Viewpoint>& views) {
    const std::size_t before = views.size();
    for (const Building* building : scene.FindAllInChildren<Building>()) {
        for (const FloorPlan::Storey& storey : building->Plan().storeys) {
            for (const FloorPlan::Room& room : storey.rooms) {
                if (name == room.name || name == "all") {
                    views.push_back(RoomView(*building, room.area, storey.level, Vec2(-1)));
                }
                if (name == room.name) {
                    views.push_back(RoomView(*building, room.area, storey.level, Vec2(1)));
                }
            }
        }
    }
    if (views.size() == before) {
        throw std::runtime_error("There is no room called " + name);
    }
}

/// North is up.
Viewpoint PlanView(const Object& scene, float height) {
    Bounds rooms;
    for (const Building* building : scene.FindAllInChildren<Building>()) {
        for (const FloorPlan::Storey& storey : building->Plan().storeys) {
            for (const FloorPlan::Room& room : storey.rooms) {
                for (const Vec2& corner : {room.area.min, room.area.Max()}) {
                    rooms.Include(building->Owner().ToWorld({corner.x, height, corner.y}));
                }
            }
        }
    }
    // Width counts for 0.6 of depth, which suits a picture wider than it is high: rooms 20 m wide
    // and 10 m deep give max(12, 10) * 1.2 = 14.4 m.
    const float distance = std::max(rooms.Size().x * 0.6f, rooms.Size().z) * 1.2f;
    // The eye is shifted by a hundredth of the distance towards -Z. Looking exactly straight down
    // would leave the picture's up direction undefined; this way +Z points up.
    return {rooms.Center() + Vec3(0, distance, -distance / 100), rooms.Center(), 50, distance};
}

}  // namespace

Bitmap Photograph(Workbench& workbench, Object& scene, const std::string& name,
                  const Viewpoint& viewpoint) {
    std::optional<Renderer::Preview>& preview = PerApplication<Renderer>().preview;
    // The preview has to be set while the frame runs and is taken away afterwards, so that later
    // frames do not show it. The screenshot then reads what that frame drew.
    preview = {&scene, name, viewpoint};
    workbench.Device().isDrawing = true;
    workbench.App().RunFrame();
    preview.reset();
    return workbench.Device().Screenshot();
}

void Look(const Options& options, const LookRequest& request) {
    Workbench workbench(options);
    Object& scene = World::Current().Stage(Scene::Named(request.scene).Root());
    // Comes before the first photograph, so that the pictures show the baked scene.
    BakeLooks(workbench, scene, request.scene);

    std::vector<Viewpoint> views;
    for (const auto& view : request.views) {
        // Six numbers: the place of the eye, then the point it looks at.
        views.push_back({{view[0], view[1], view[2]}, {view[3], view[4], view[5]}});
    }
    for (const std::string& room : request.rooms) {
        AddRoomViews(scene, room, views);
    }
    for (const float height : request.plans) {
        views.push_back(PlanView(scene, height));
    }
    // Without any request, the scene's own picture viewpoint is used, or a default one if it has
    // no environment.
    if (views.empty()) {
        const auto* environment = scene.FindInChildren<Environment>();
        views.push_back(environment ? environment->picture : Viewpoint());
    }

    // Keeps the sheet near square: 5 views get 3 columns and so 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(views.size())));
    // Three columns of a 1280 pixel screen would be 3840 wide, so each shrinks by half to 640.
    // Small screens are not enlarged, and rounding down keeps whole pixels within the sheet's
    // width. The size must be set before the first photograph.
    const float shrink = std::min(1.0f, SheetWidth / (options.screenSize.x * columns));
    workbench.Device().screenSize = glm::floor(options.screenSize * shrink);
    std::vector<Bitmap> pictures;
    for (const Viewpoint& view : views) {
        pictures.push_back(Photograph(workbench, scene, request.scene, view));
    }
    WritePicture(Sheet(pictures, columns), request.file);
}

void WritePortraits(const Options& options, const std::vector<std::string>& paths,
                    const std::string& file) {
    const Workbench workbench(options);
    const Content& content = Content::Current();
    std::vector<Bitmap> pictures;
    for (const std::string& path : paths) {
        // A path that exists is one model; any other is taken as a folder and listed.
        for (const std::string& one :
             content.Exists(path) ? std::vector{path} : content.List(path)) {
            pictures.push_back(ModelPicture(one));
            // Ten names to a line, in the order of the sheet's ten columns, so that a name can be
            // matched to its picture.
            fmt::print("{}{}", one.substr(one.rfind('/') + 1), pictures.size() % 10 ? ' ' : '\n');
        }
    }
    if (pictures.empty()) {
        throw std::runtime_error("There is nothing at these paths.");
    }
    fmt::print("\n");
    WritePicture(Sheet(pictures, 10), file);
}

void WritePicture(const Bitmap& picture, const std::string& file) {
    // Made absolute first, because a bare file name has no parent folder in it to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!WritePng(picture, file)) {
        throw std::runtime_error("Could not write " + file);
    }
}

}  // namespace nightlark::playtest
