/*
 * One routine sends HEAD requests in a loop and stores each outcome in a per-application record,
 * which `HasConnection` reads without sending anything itself.
 */
#include "vestory_master/utilities/network.h"

#include "engine/scene/application.h"

namespace nightlark::vestory {
namespace {

struct LastCheck {
    bool hasConnection = true;
};

}  // namespace

bool Network::HasConnection() {
    return CurrentDevice().IsInternetReachable() && PerApplication<LastCheck>().hasConnection;
}

Routine Network::CheckConnection(std::string url, float cooldown) {
    const WebRequest request{.method = WebRequest::Method::Head, .url = url, .timeout = cooldown};
    while (true) {
        const std::shared_ptr<const WebResponse> response = CurrentDevice().Send(request);
        while (!response->isDone) {
            co_await NextFrame{};
        }
        PerApplication<LastCheck>().hasConnection = IsSuccess(*response);
        // The pause starts after the answer: with a cooldown of 5, a check that took 2 seconds
        // puts 7 between two requests.
        co_await RealSeconds{cooldown};
    }
}

bool IsSuccess(const WebResponse& response) {
    return response.error.empty() && response.status >= 200 && response.status <= 299;
}

}  // namespace nightlark::vestory
