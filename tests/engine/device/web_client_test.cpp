/*
 * Runs the web client against a real HTTP server on a loopback port, and checks which links may be
 * opened. The server listens on its own thread, while the client makes progress as the test polls
 * it. Its routes cover plain answers, a redirect, an oversized body and a handler that hangs until
 * the fixture is torn down.
 */
#include "engine/device/web_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/device/links.h"

namespace nightlark {
namespace {

using namespace std::chrono_literals;

class WebClientTest : public testing::Test {
protected:
    WebClientTest() {
        _server.Get("/empty", [](auto&, auto& reply) { reply.status = 204; });
        _server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/empty", 301); });
        _server.Get("/text", [](auto&, auto& reply) { reply.body = "rates"; });
        _server.Get("/huge",
                    [](auto&, auto& reply) { reply.body.resize(WebClient::LongestBody + 1); });
        // The future is shared because the handler must be copyable and may be waited on by
        // several requests at once.
        _server.Get("/stalled",
                    [ended = _ended.get_future().share()](auto&, auto&) { ended.wait(); });
        _server.set_keep_alive_max_count(1);
        root = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Neither requests nor the stop() in the destructor should meet a server that is not
        // listening yet.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~WebClientTest() override {
        // The stalled handlers must be let go first. A server thread still waiting on the promise
        // would keep the listener from finishing, and joining it would hang.
        _ended.set_value();
        _server.stop();
    }

    WebResponse Await(const WebRequest& request) {
        const auto response = client.Send(request);
        // Send must come back before the answer is there; the loop then polls until it is.
        EXPECT_FALSE(response->isDone);
        while (!response->isDone) {
            client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return *response;
    }

    WebClient client;
    std::string root;

private:
    std::promise<void> _ended;
    httplib::Server _server;
    // Declared last so that it is destroyed, and thereby joined, while the server and the promise
    // still exist.
    std::jthread _thread;
};

TEST_F(WebClientTest, HandsBackWhatTheServerAnswers) {
    using enum WebRequest::Method;
    // A redirect is handed back as 301 and not followed, which would have given 204. Head on
    // "/text" reports 200 but no body.
    const std::tuple<WebRequest::Method, const char*, int, const char*> cases[] = {
        {Head, "/empty", 204, ""},
        {Head, "/moved", 301, ""},
        {Head, "/text", 200, ""},
        {Get, "/text", 200, "rates"},
    };
    for (const auto& [method, path, status, body] : cases) {
        const WebResponse response = Await({.method = method, .url = root + path});
        EXPECT_EQ(std::tie(response.error, response.status, response.body),
                  std::make_tuple("", status, body))
            << path;
    }
}

TEST_F(WebClientTest, ATimeOutAnEndlessBodyAndALocalFileAreErrors) {
    EXPECT_NE(Await({.url = root + "/stalled", .timeout = 0.1f}).error, "");
    // This body is one byte longer than the client accepts.
    EXPECT_NE(Await({.url = root + "/huge"}).error, "");
    EXPECT_NE(Await({.url = "file:///etc/hostname"}).error, "");
}

TEST_F(WebClientTest, AStalledOrAbandonedRequestHoldsUpNoOther) {
    auto stalled = client.Send({.url = root + "/stalled"});
    EXPECT_EQ(Await({.url = root + "/empty"}).status, 204);
    EXPECT_FALSE(stalled->isDone);
    // Drops the handle while its request is still running; the client must carry on serving
    // others.
    stalled.reset();
    EXPECT_EQ(Await({.url = root + "/empty"}).status, 204);
}

TEST(LinksTest, OnlyAPlainHttpsLinkMayBeOpened) {
    EXPECT_TRUE(MayOpenLink("https://example.org/?id=a%20b"));
    // Other schemes, something that reads like a command line option, and raw blanks or line
    // breaks are all refused. The escaped blank in the link above is fine.
    for (const char* link :
         {"http://example.org", "file:///", "--help", "https://a b", "https://a\n"}) {
        EXPECT_FALSE(MayOpenLink(link)) << link;
    }
}

}  // namespace
}  // namespace nightlark
