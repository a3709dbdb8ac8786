/*
 * Finds the enabled components of a staged tree by searching it, keeps one live list per
 * application, and walks up the parents to tell what is in the hands.
 */
#include "engine/render/internal/scenery.h"

#include "engine/render/light.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/application.h"

namespace nightlark {
namespace {

struct HandsLayer {
    Layer layer = Layer::Named("Hands");
};

template <class T>
std::vector<T*> EnabledUnder(const Object& root) {
    std::vector<T*> components = root.FindAllInChildren<T>();
    std::erase_if(components, [](const T* component) { return !component->IsEnabled(); });
    return components;
}

}  // namespace

Scenery& Scenery::Live() {
    return PerApplication<Scenery>();
}

// The lists that are not named here stay empty. Of several environments, the last one found is the
// one that CurrentNight takes.
Scenery Scenery::Of(const Object& root) {
    return {.environments = EnabledUnder<Environment>(root),
            .models = EnabledUnder<ModelRenderer>(root),
            .lights = EnabledUnder<Light>(root)};
}

bool IsInHands(const Object& object) {
    const Layer hands = PerApplication<HandsLayer>().layer;
    for (const Object* holder = &object; holder; holder = holder->Parent()) {
        if (holder->Layer() == hands) {
            return true;
        }
    }
    return false;
}

}  // namespace nightlark
