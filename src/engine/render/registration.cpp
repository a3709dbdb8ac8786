/*
 * Registers the material asset, the render components and the renderer module with an application.
 */
#include "engine/render/registration.h"

#include "engine/render/building.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterRender(Registry& registry) {
    registry.AddAssets<Material>();
    // Content-made components are listed by type, so a new one needs its header above and its name
    // here.
    registry.AddComponents<Building, Camera, ContactShadow, Environment, Light, LineRenderer,
                           ModelRenderer, Outline, ParticleEffect>();
    registry.AddModule<Renderer>();
}

}  // namespace nightlark
