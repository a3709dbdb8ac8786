#include "app/setup.h"

#include "build_info.h"
#include "engine/canvas/registration.h"
#include "engine/tween/tween.h"
#include "player/sticks/registration.h"
#include "ui/registration.h"

namespace nightlark {

Registry GameRegistry() {
    Registry registry;

    // Modules run in this order: physics, navigation, animation, tweens, audio, render, canvas.
    RegisterTweens(registry);
    RegisterCanvas(registry);

    RegisterSticks(registry);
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
