// One frame's eye, and the air that it looks through.
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/environment.h"
#include "engine/render/internal/shading.h"

namespace nightlark {

struct View {
    static constexpr float Farthest = 500;

    Pose eye;
    float fieldOfView = 60;
    Vec2 size;  // pixels
    Night night;
    float nearest = 0.08f;  // metres

    Mat4 WorldToClip() const {
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearest,
                                     Farthest) *
               glm::mat4_cast(glm::inverse(eye.rotation)) * glm::translate(Mat4(), -eye.position);
    }

    /// Its colour, and how much of it each metre adds.
    Vec4 Haze() const { return {Rgb(night.horizon), 1 / night.hazeDistance}; }
};

}  // namespace nightlark
