// Everything there is to draw.
#pragma once

#include <vector>

#include "engine/render/environment.h"

namespace nightlark {

class Camera;
class ContactShadow;
class Light;
class LineRenderer;
class ModelRenderer;
class Outline;
class ParticleEffect;

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct Scenery {
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<ModelRenderer*> models;
    std::vector<Light*> lights;
    std::vector<Outline*> outlines;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleEffect*> effects;
    std::vector<ContactShadow*> shadows;
    std::vector<DebugLine> debugLines;

    /// The world's. Components are on its lists from their enable hook to their disable hook.
    static Scenery& Live();
    /// What stands still in a staged tree.
    static Scenery Of(const Object& root);

    Night CurrentNight() const {
        return environments.empty() ? Night() : environments.back()->night;
    }
};

/// Whether it, or something that it hangs from, is on the layer "Hands".
bool IsInHands(const Object& object);

}  // namespace nightlark
