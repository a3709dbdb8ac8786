// A scene's night: its sky, moon and haze. A scene that has one gets its light baked.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 from{0, 2, -10};
    Vec3 at{0, 2, 0};
    float fieldOfView = 60;  // degrees from bottom to top
    float cutaway = 0;       // metres ahead within which nothing is drawn

    void Describe(Fields& fields);
};

struct Night {
    Color zenith{0.03f, 0.05f, 0.14f};
    /// Also the colour of the haze.
    Color horizon{0.13f, 0.19f, 0.35f};
    float hazeDistance = 110;                 // metres at which nothing but haze is left
    Vec3 moonDirection{-0.5f, 0.52f, -0.7f};  // towards the moon
    Color moonlight{0.42f, 0.54f, 0.84f};
    Color skylight{0.22f, 0.28f, 0.5f};
    /// Reaches everywhere but into corners, so that no room is black.
    Color ambient{0.21f, 0.25f, 0.39f};

    bool operator==(const Night&) const = default;
};

class Environment final : public Component {
public:
    Night night;
    /// For the scene's card.
    Viewpoint picture;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nightlark
