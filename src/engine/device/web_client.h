// Web requests that move on a little each frame and never hold one up.
#pragma once

#include <memory>
#include <vector>

#include "engine/device/device.h"

namespace nightlark {

/// It verifies certificates, and hands back a redirect as the answer instead of following it.
class WebClient {
public:
    /// Bytes. A longer answer is an error.
    static constexpr std::size_t LongestBody = 4'000'000;

    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    /// Dropping the response abandons the request.
    std::shared_ptr<const WebResponse> Send(const WebRequest& request);
    /// Responses are filled in here.
    void Poll();

private:
    class Transfer;

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace nightlark
