/*
 * Sends requests to a local server and checks the encoding of a form, the result of failures and
 * that a silent server blocks nothing. Requests advance as the client is polled, which Await does
 * until the response is marked done. The server is made before the run in each test, so the run
 * ends while the server still stands.
 */
#include "platform/HttpClient.h"

#include "support/LoopbackServer.h"

#include <chrono>

#include <gtest/gtest.h>

namespace
{
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;

// Has no time limit of its own: it returns only once the client marks the response done, whether
// it succeeded or failed.
HttpResponse Await(const std::shared_ptr<const HttpResponse>& response)
{
    while (!response->done)
        HttpClient::S()->Poll();
    return *response;
}

TEST(HttpClient, PostsAFormWithHeaders)
{
    const LoopbackServer server([](const auto&) { return Reply{"thanks"}; });
    const RunScope run;
    const HttpResponse response = Await(HttpClient::S()->Send({.url = server.Url() + "/set",
                                                               .headers = {{"AUTHORIZATION", "Basic abc"}},
                                                               .form = HttpFields{{"z", "a b&c=é"}, {"a", "-._~+"}}}));
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "thanks");
    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.authorization, "Basic abc");
    // Fields keep the order given, z before a. A space becomes %20 rather than a plus, and é
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(seen.body, "z=a%20b%26c%3D%C3%A9&a=-._~%2B");
}

TEST(HttpClient, EveryFailureEndsWithoutABody)
{
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // The cut answer carries status 200 and part of a body, yet neither may reach the caller
        // as a success.
        return Reply{"half", 200, request.path == "/silent" ? Fault::Silence : Fault::Truncation};
    });
    const RunScope run;
    for (const std::string& url : {LoopbackServer::DeadUrl(), server.Url() + "/silent", server.Url() + "/cut",
                                   std::string("file:///etc/passwd"), std::string("not an address")})
    {
        // The short timeout is what ends the request to the silent server.
        const HttpResponse response = Await(HttpClient::S()->Send({.url = url, .timeoutSeconds = 0.2f}));
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
    EXPECT_TRUE(HttpClient::S()->IsIdle());
}

TEST(HttpClient, ASilentServerHoldsUpNeitherOtherRequestsNorTheQuit)
{
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return Reply{"ok", 200, request.path == "/silent" ? Fault::Silence : Fault::None};
    });
    const auto start = std::chrono::steady_clock::now();
    {
        // The run ends with this block while the silent request is still open, so the time
        // measured below includes the quit.
        const RunScope run;
        const auto silent = HttpClient::S()->Send({.url = server.Url() + "/silent"});
        EXPECT_EQ(Await(HttpClient::S()->Send({.url = server.Url() + "/quick"})).body, "ok");
        EXPECT_FALSE(silent->done);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
} // namespace
