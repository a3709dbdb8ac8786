/*
 * Builds the two things an application is started with: a registry, filled by one registration
 * function after another, and settings taken from the constants of the build. The registry is
 * handed by reference through the whole chain and then returned to the caller, who owns it.
 */
#include "app/setup.h"

#include "build_info.h"
#include "core/registration.h"
#include "engine/animation/registration.h"
#include "engine/audio/registration.h"
#include "engine/canvas/registration.h"
#include "engine/modelling/registration.h"
#include "engine/navigation/registration.h"
#include "engine/physics/registration.h"
#include "engine/render/registration.h"
#include "engine/tween/tween.h"
#include "gameplay/registration.h"
#include "monetization/registration.h"
#include "player/registration.h"
#include "sdk/registration.h"
#include "security/registration.h"
#include "ui/registration.h"
#include "vestory_master/registration.h"

namespace nightlark {

Registry GameRegistry() {
    Registry registry;

    // Modules run in this order: physics, navigation, animation, tweens, audio, render, canvas.
    RegisterModelling(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
    RegisterTweens(registry);
    RegisterAudio(registry);
    RegisterRender(registry);
    RegisterCanvas(registry);

    RegisterSdk(registry);
    RegisterVestoryMaster(registry);
    RegisterCore(registry);
    RegisterPlayer(registry);
    RegisterGameplay(registry);
    RegisterSecurity(registry);
    RegisterUi(registry);
    RegisterMonetization(registry);

    return registry;
}

ApplicationSettings DefaultSettings() {
    // Designated initializers must follow the order in which the struct declares its fields.
    // Fields not named here, such as `hasDebugTools`, keep their defaults, and the content folder
    // is only a starting value that `--content` can replace.
    return {.identifier = "com.vestory.nightlark",
            .version = build::Version,
            .platform = build::Platform,
            .contentFolder = build::ContentFolder,
            .bakedFolder = build::BakedFolder};
}

}  // namespace nightlark
