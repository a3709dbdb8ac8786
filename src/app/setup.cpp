#include "app/setup.h"

#include "build_info.h"
#include "engine/animation/registration.h"
#include "engine/canvas/registration.h"
#include "engine/modelling/registration.h"
#include "engine/navigation/registration.h"
#include "engine/physics/registration.h"
#include "engine/render/registration.h"
#include "engine/tween/tween.h"
#include "player/sticks/registration.h"
#include "security/registration.h"
#include "ui/registration.h"

namespace nightlark {

Registry GameRegistry() {
    Registry registry;

    // Modules run in this order: physics, navigation, animation, tweens, audio, render, canvas.
    RegisterModelling(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
    RegisterTweens(registry);
    RegisterRender(registry);
    RegisterCanvas(registry);

    RegisterSticks(registry);
    RegisterSecurity(registry);
    RegisterUi(registry);

    return registry;
}

ApplicationSettings DefaultSettings() {
    return {.identifier = "com.vestory.nightlark",
            .version = build::Version,
            .contentFolder = build::ContentFolder,
            .bakedFolder = build::BakedFolder};
}

}  // namespace nightlark
