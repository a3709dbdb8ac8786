/*
 * Makes the pictures for icons and cards and keeps them in an Album per application. ModelPicture
 * gathers a model or template into one mesh with Sitter, rasterizes it on the CPU at three times
 * the size with Portrait and shrinks the result. ScenePicture reads a baked PNG instead, with a
 * single pixel of the sky's colour as its fallback.
 */
#include "engine/render/pictures.h"

#include <map>

#include "engine/render/internal/scan.h"
#include "engine/render/internal/scenery.h"
#include "engine/render/internal/shading.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

constexpr int PortraitSize = 192;
constexpr int Oversampling = 3;

// A std::map does not move its entries, so references handed out stay valid while more pictures
// are added.
struct Album {
    std::map<std::string, Bitmap, std::less<>> portraits;
    std::map<std::string, Bitmap, std::less<>> scenes;
};

/// Everything that a model or a template shows, turned to face an eye that looks along +Z.
Mesh Sitter(std::string_view path) {
    Mesh mesh;
    Quat turn;
    const auto add = [&](const Model& model, Color mainColor, const Mat4& placement) {
        mesh.Append(model.Mesh(), placement);
        mesh.FixMainColor(mainColor);
        turn = model.PortraitTurn() * turn;
    };
    if (const auto* source = dynamic_cast<const Template*>(&Content::Current().Load(path))) {
        // Staging gives the template's renderers world placements to read; the staged tree is
        // destroyed once their meshes are gathered.
        Object& staged = World::Current().Stage(source->Root());
        for (const ModelRenderer* renderer : Scenery::Of(staged).models) {
            // Generated geometry has no model to take a portrait turn from, so it is left out.
            if (renderer->Model()) {
                add(*renderer->Model(), renderer->MainColor(), renderer->Owner().LocalToWorld());
            }
        }
        Destroy(staged);
    } else {
        const Model& model = Content::Current().Load<Model>(path);
        add(model, model.MainColor(), Mat4());
    }
    Mesh posed;
    // Rotations apply from the right: the models' own turn, then 150 about y, then the tilt of -22
    // about x.
    posed.Append(mesh, glm::mat4_cast(FromEuler({-22, 0, 0}) * FromEuler({0, 150, 0}) * turn));
    return posed;
}

/// Premultiplied.
Vec4 Shade(const Face& face) {
    const Paint& paint = face.paint;
    // The eye looks along +Z, so the negative z puts this light on the viewer's side, up and to
    // the left.
    const float facing = Clamp01(glm::dot(face.normal, glm::normalize(Vec3(-0.3f, 0.45f, -1))));
    const float glint = std::pow(facing, 10.0f) * paint.shine;
    const Vec3 lit =
        Rgb(paint.color) * (LightFrom(StudioLight, face.normal) + glint * 0.3f) + glint * 0.2f;
    // Glowing paint ignores the light. Clamping to 1 before the product with alpha keeps colour
    // from exceeding alpha.
    return Vec4(glm::min(paint.glows ? Rgb(paint.color) : lit, 1.0f), 1) * paint.color.a;
}

/// A portrait is drawn without GL, so it may be asked for in the middle of any other drawing.
class Portrait {
public:
    // Opaque faces go first and fill the depths; transparent ones then blend over them in mesh
    // order. Faces whose normal has z of 0 or more are turned away from the eye and skipped.
    explicit Portrait(const Mesh& mesh) {
        for (const bool transparent : {false, true}) {
            for (const Face& face : mesh.Faces()) {
                if (face.normal.z < 0 && face.paint.IsTransparent() == transparent) {
                    Draw(mesh, face);
                }
            }
        }
    }

    Bitmap Shrunk() const {
        Bitmap bitmap{PortraitSize, PortraitSize};
        for (int pixel = 0; pixel < PortraitSize * PortraitSize; ++pixel) {
            // The first of the pixel's nine samples. Pixel 193 is column 1 of row 1: (1 + 576) * 3
            // = 1731, which is column 3 of row 3 in the large picture.
            const int first = (pixel % PortraitSize + pixel / PortraitSize * Size) * Oversampling;
            Vec4 sum;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                sum += Vec4(_colors[first + i % Oversampling + i / Oversampling * Size]);
            }
            // Dividing by the summed alpha turns premultiplied sums back into straight colour; the
            // 1 avoids dividing by zero in a clear block. Four opaque samples with red 200 give
            // 800 / 1020 = 0.78 at alpha 1020 / 2295 = 0.44.
            const glm::u8vec4 color = ToBytes(
                {Vec3(sum) / std::max(sum.a, 1.0f), sum.a / (255 * Oversampling * Oversampling)});
            bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return bitmap;
    }

private:
    static constexpr int Size = PortraitSize * Oversampling;

    void Draw(const Mesh& mesh, const Face& face) {
        const Bounds& bounds = mesh.Bounds();
        // The longer side takes 94 percent of the picture, about 541 of 576 samples.
        const float scale = Size * 0.94f / std::max(bounds.Size().x, bounds.Size().y);
        std::vector<Vec3> corners;
        for (const Vec3& corner : mesh.Corners(face)) {
            // y is negated because rows count downwards. z needs no scale, as depths are only
            // compared with each other.
            corners.push_back((corner - bounds.Center()) * Vec3(scale, -scale, 1) +
                              Vec3(Size / 2, Size / 2, 0));
        }
        const Vec4 shade = Shade(face);
        const glm::u8vec4 opaque = ToBytes(shade);
        ScanPolygon(corners, {Size, Size}, [&](int y, int first, int end, float depth, float step) {
            for (int i = first + y * Size; i < end + y * Size; ++i, depth += step) {
                // At equal depth the face drawn first stays.
                if (depth >= _depths[i]) {
                    continue;
                }
                if (face.paint.IsTransparent()) {
                    // Stored colours are bytes and the shade runs from 0 to 1, hence the 255. No
                    // depth is written, so a transparent face does not hide another one behind it.
                    _colors[i] = ToBytes(shade + Vec4(_colors[i]) * ((1 - shade.a) / 255));
                } else {
                    _colors[i] = opaque;
                    _depths[i] = depth;
                }
            }
        });
    }

    std::vector<glm::u8vec4> _colors = std::vector<glm::u8vec4>(Size * Size);
    std::vector<float> _depths = std::vector<float>(Size * Size, INFINITY);
};

}  // namespace

const Bitmap& ModelPicture(std::string_view modelPath) {
    auto& portraits = PerApplication<Album>().portraits;
    const auto found = portraits.find(modelPath);
    if (found != portraits.end()) {
        return found->second;
    }
    return portraits.emplace(modelPath, Portrait(Sitter(modelPath)).Shrunk()).first->second;
}

const Bitmap& ScenePicture(std::string_view sceneName) {
    const auto [entry, isNew] = PerApplication<Album>().scenes.try_emplace(std::string(sceneName));
    // A name without a readable file keeps its sky pixel, so the file is not tried again.
    if (isNew) {
        const glm::u8vec4 sky = ToBytes(Rgba(Night().horizon));
        entry->second = ReadPng(ScenePictureFile(sceneName))
                            .value_or(Bitmap{1, 1, {sky.r, sky.g, sky.b, sky.a}});
    }
    return entry->second;
}

std::string ScenePictureFile(std::string_view sceneName) {
    return Content::BakedFile(std::string(sceneName) + ".png");
}

}  // namespace nightlark
