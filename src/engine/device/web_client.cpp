/*
 * Runs web requests through one curl multi handle, on the thread that calls `Poll`. `Send` starts
 * a transfer and gives the caller the only lasting hold on the response, while the transfer keeps
 * a weak pointer to it. Each poll first drops the transfers that are over, then lets curl move the
 * others on, and last fills in the responses of those that are done.
 */
#include "engine/device/web_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace nightlark {

class WebClient::Transfer {
public:
    Transfer(CURLM* multi, const WebRequest& request, std::weak_ptr<WebResponse> response)
        : _multi(multi), _response(std::move(response)) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        // Other schemes, such as `file`, fail as an error.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOBODY,
                         request.method == WebRequest::Method::Head ? 1L : 0L);
        // Curl takes 0 for no limit at all. A timeout of 0.0004 seconds would be cut to 0
        // milliseconds, and becomes 1 instead.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(request.timeout * 1000)));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a request that times out waits for its name lookup to end.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this pointer, so a transfer must stay at one address. That is why it cannot
        // be copied and lives behind a unique pointer.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        PreferCertificateFolder();
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Curl wants a handle taken off the multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    bool Owns(const CURL* easy) const { return easy == _easy; }
    // True once the caller has dropped the response, and also after `Finish` has let go of it.
    bool IsOver() const { return _response.expired(); }

    void Finish(CURLcode result) {
        // Holds the response while it is written. If the caller has dropped it, the result is
        // thrown away.
        if (const auto response = _response.lock()) {
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            *response = {.isDone = true,
                         .error = result == CURLE_OK ? "" : curl_easy_strerror(result),
                         .status = static_cast<int>(status),
                         .body = std::move(_body)};
        }
        _response.reset();
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->_body;
        // Taking fewer bytes than offered makes curl end the transfer with a write error, which
        // `Finish` reports. With 3,990,000 bytes held, a further 16,384 would make 4,006,384 and
        // are refused.
        if (body.size() + count > LongestBody) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    /// The bundle holds the same certificates, but is parsed whole for every connection, which
    /// takes several frames.
    void PreferCertificateFolder() {
        const char* folder = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_CAPATH, &folder);
        // Without a folder the bundle stays, as there would be nothing left to verify against.
        if (folder) {
            curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
        }
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::weak_ptr<WebResponse> _response;
    std::string _body;
};

WebClient::WebClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

WebClient::~WebClient() {
    // Each transfer takes itself off `_multi` as it goes, so they must go while it still exists.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const WebResponse> WebClient::Send(const WebRequest& request) {
    auto response = std::make_shared<WebResponse>();
    _transfers.push_back(std::make_unique<Transfer>(_multi, request, response));
    return response;
}

void WebClient::Poll() {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsOver(); });
    if (_transfers.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        for (const auto& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle)) {
                // Only marks the transfer as over. The next poll destroys it, so the list does not
                // change while it is being walked.
                transfer->Finish(message->data.result);
            }
        }
    }
}

}  // namespace nightlark
