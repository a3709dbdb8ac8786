/*
 * Registers the package's two asset types and its one component, and has the registry run the
 * start-up function before the first scene.
 */
#include "vestory_master/registration.h"

#include "engine/scene/registry.h"
#include "vestory_master/ads/local_ad.h"
#include "vestory_master/settings.h"
#include "vestory_master/startup.h"
#include "vestory_master/vestory_settings.h"

namespace nightlark {

void RegisterVestoryMaster(Registry& registry) {
    registry.AddAssets<vestory::Settings, vestory::VestorySettings>();
    registry.AddComponents<vestory::LocalAd>();
    registry.RunBeforeFirstScene(vestory::Startup::OnLoad);
}

}  // namespace nightlark
