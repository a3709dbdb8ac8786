/*
 * Hands the component types of ads and analytics to the registry in one call.
 */
#include "monetization/registration.h"

#include "engine/scene/registry.h"
#include "monetization/event_sender.h"
#include "monetization/idle_interstitial_view.h"
#include "monetization/interstitial_timers_controller.h"
#include "monetization/lockpick_reward_offer_requester.h"

namespace nightlark {

void RegisterMonetization(Registry& registry) {
    // A new component type must be added to this list, or this call will not register it.
    registry.AddComponents<EventSender, IdleInterstitialView, InterstitialTimersController,
                           LockpickRewardOfferRequester>();
}

}  // namespace nightlark
