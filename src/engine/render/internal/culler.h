// Tells what is out of sight: off the screen, or behind walls.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/internal/baked_scene.h"
#include "engine/render/internal/view.h"

namespace nightlark {

/// It draws the large faces into a small depth picture and tests boxes against that. In a house
/// this leaves a room or two of a dozen.
class Culler {
public:
    /// How much of a face may show.
    struct Glimpse {
        /// Around all that may show, in fractions of the screen. It is empty for a hidden face.
        Rect window;
        // Shares of the screen.
        float shown = 0;
        float hidden = 0;
    };

    void Prepare(const View& view, std::span<const BakedScene::Occluder> occluders);
    bool MayShow(const Bounds& bounds) const;
    /// A line without its hidden ends. The ends are in clip space, and within the view.
    std::optional<std::array<Vec4, 2>> Trimmed(Vec4 from, Vec4 to) const;
    Glimpse GlimpseOf(const BakedScene::Occluder& face) const;
    Glimpse GlimpseOfSky() const;

private:
    /// A gap narrower than a pixel may be missed, and the gaps in a house are mostly upright.
    static constexpr int Width = 320;
    static constexpr int Height = 90;
    /// The screen ends in the middles of the outer pixels, or a gap along its border would be
    /// missed.
    static constexpr Vec2 ScreenSpan{Width - 1, Height - 1};

    /// A face in the picture.
    struct Shape {
        std::array<Vec3, 8> corners;
        std::size_t count = 0;
    };

    /// A bit for each side of the view that the point is beyond.
    unsigned SidesMissed(Vec4 clip) const;
    /// From (x, y, 1) in the picture to the way there from the eye, a metre ahead.
    static glm::mat3 PictureToRay(const View& view);
    /// Pixels, and nearness: 1 over the distance ahead.
    static Vec3 ToPicture(Vec4 clip);
    static glm::ivec2 PixelAt(Vec3 point);
    /// `seen` holds points of the picture.
    bool IsUncovered(const Bounds& seen) const;
    /// It has no corners when it is out of view.
    Shape ShapeOf(const BakedScene::Occluder& face) const;
    /// The nearness at a point of the picture is the dot product of `slope` and (x, y, 1).
    Glimpse GlimpseOf(std::span<const Vec3> corners, Vec3 slope) const;
    void Draw(const BakedScene::Occluder& occluder);
    /// Lets every gap grow by a pixel, because the picture knows only the middles of its pixels.
    void WidenGaps();

    Mat4 _worldToClip;
    glm::mat3 _pictureToRay;
    Vec3 _eye;
    float _nearPlane = 0;
    std::vector<float> _nearness = std::vector<float>(Width * Height);
    std::vector<float> _scratch = std::vector<float>(Width * Height);
};

}  // namespace nightlark
