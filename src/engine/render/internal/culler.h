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
    void Prepare(const View& view, std::span<const BakedScene::Occluder> occluders);
    bool MayShow(const Bounds& bounds) const;
    /// A line without its hidden ends. The ends are in clip space, and within the view.
    std::optional<std::array<Vec4, 2>> Trimmed(Vec4 from, Vec4 to) const;
    bool MayShowSky() const;

private:
    static constexpr int Width = 160;
    static constexpr int Height = 90;

    /// A bit for each side of the view that the point is beyond.
    unsigned SidesMissed(Vec4 clip) const;
    /// Pixels, and nearness: 1 over the distance ahead.
    static Vec3 ToPicture(Vec4 clip);
    static glm::ivec2 PixelAt(Vec3 point);
    /// `seen` holds points of the picture.
    bool IsUncovered(const Bounds& seen) const;
    void Draw(const BakedScene::Occluder& occluder);
    /// Lets every gap grow by a pixel, because the picture knows only the middles of its pixels.
    void WidenGaps();

    Mat4 _worldToClip;
    float _nearPlane = 0;
    std::vector<float> _nearness = std::vector<float>(Width * Height);
    std::vector<float> _scratch = std::vector<float>(Width * Height);
};

}  // namespace nightlark
