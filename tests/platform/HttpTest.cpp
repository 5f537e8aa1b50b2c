/*
 * Sends requests through the libcurl transport to real servers on the loopback interface and
 * checks the bytes on the wire, the handling of waiting requests and what counts as an error. The
 * fixture installs the transport in the Platform, and a test that needs other limits or
 * certificates installs another before it sends. Replies come back through the platform's inbox to
 * a callback that appends them to one shared list, and the tests play frames until that list
 * grows.
 */
#include <future>

#include "framework/HttpUtils.h"
#include "platform/Platform.h"
#include "platform/http/CurlTransport.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace kelvarin {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

class HttpTest : public EngineTest {
protected:
    HttpTest() { UseCurl({}); }

    static void UseCurl(const CurlSettings& settings) {
        Platform::Get().http = std::make_unique<CurlTransport>(Platform::Get().inbox, settings);
    }
    /// Adds the reply to `replies`, or "error: " and what went wrong.
    HttpUtils::OnHttpCompleted Collect() {
        return [this](const auto& err, const auto& body) { replies.push_back(err ? "error: " + *err : *body); };
    }
    std::string NextReply() {
        // Taken before any frame is played, so a reply that was collected earlier does not end the
        // wait. If none comes, at() throws instead of reading past the end.
        const size_t index = replies.size();
        PlayInRealTimeUntil([&] { return replies.size() > index; });
        return replies.at(index);
    }
    std::string Fetch(const std::string& url) {
        HttpUtils::Get(url, std::nullopt, Collect());
        return NextReply();
    }

    std::vector<std::string> replies;
};

void Echo(const httplib::Request& request, httplib::Response& response) {
    response.body = fmt::format("{} {} [{}] {}", request.method, request.target,
                                request.get_header_value("Content-Type"), request.body);
}

TEST_F(HttpTest, SendsEachKindOfRequestAsAServerExpectsIt) {
    const LoopbackServer server(Echo);
    const std::string url = server.Address() + "/a";

    // Fields keep the order given, z before a, and a space becomes %20, not a plus sign. 勇 is sent
    // as its three UTF-8 bytes.
    HttpUtils::Post(url, Form{{"z", "勇 &="}, {"a", ""}}, Collect());
    EXPECT_EQ(NextReply(), "POST /a [application/x-www-form-urlencoded] z=%E5%8B%87%20%26%3D&a=");
    HttpUtils::Post(url, Form{}, Collect());
    EXPECT_EQ(NextReply(), "POST /a [application/x-www-form-urlencoded] ");
    // Without a callback the reply goes nowhere, so the next entry in the list has to be the
    // answer to the GET.
    HttpUtils::Post(url, Form{}, nullptr);
    HttpUtils::Get(url, "b=1", Collect());
    EXPECT_EQ(NextReply(), "GET /a?b=1 [] ");
    HttpUtils::Post(url, "b=2", "{}", Collect());
    EXPECT_EQ(NextReply(), "POST /a?b=2 [application/json] {}");
}

TEST_F(HttpTest, AWaitingRequestHoldsUpNeitherFramesNorOtherRequests) {
    std::promise<void> release;
    // Declared after the promise, so the server is gone before the promise is. The 20 s cap lets
    // the handler return even if the test stops before set_value.
    const LoopbackServer server([released = release.get_future().share()](const auto& request, auto& response) {
        if (request.path == "/slow") released.wait_for(20s);
        response.body = request.path;
    });

    HttpUtils::Get(server.Address() + "/slow", std::nullopt, Collect());
    Fetch(server.Address() + "/quick");
    release.set_value();
    NextReply();
    // A further wait would show a reply that was delivered twice.
    Drive::Wait(1);

    EXPECT_THAT(replies, ElementsAre("/quick", "/slow"));
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
    std::promise<void> release;
    const LoopbackServer server([released = release.get_future().share()](auto&, auto&) { released.wait_for(20s); });
    UseCurl({.timeout = 50ms});
    EXPECT_THAT(Fetch(server.Address()), StartsWith("error: Timeout"));
    release.set_value();
}

TEST_F(HttpTest, WhatIsNoProperReplyIsAnError) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        // The limit set below is 100 bytes and inclusive: 100 pass, 101 fail. The /broken reply
        // has a fitting size, so only its status can make it an error.
        response.body = std::string(request.path == "/huge" ? 101 : 100, 'x');
        if (request.path == "/broken") response.status = 500;
        if (request.path == "/moved") response.set_redirect("/fine");
    });
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nobody answers.
    const std::string nobody = LoopbackServer(Echo).Address();
    WriteAsset("secret", "secret");
    UseCurl({.largestReply = 100});

    EXPECT_EQ(Fetch(server.Address() + "/fine"), std::string(100, 'x'));
    EXPECT_EQ(Fetch(server.Address() + "/huge"), "error: the reply is too large");
    EXPECT_EQ(Fetch(server.Address() + "/broken"), "error: the server answered with status 500");
    EXPECT_EQ(Fetch(server.Address() + "/moved"), "error: the server answered with status 302");
    EXPECT_THAT(Fetch(nobody), StartsWith("error: "));
    EXPECT_EQ(Fetch("file://" + (assetFolder / "secret").string()), "error: Unsupported protocol");
}

TEST_F(HttpTest, ACertificateMustBeTrustedAndMadeOutToTheHost) {
    const auto made = Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-keyout", "key", "-out",
                               "certificate", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1"},
                              dataFolder.Path())
                          .Wait();
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const auto certificate = dataFolder / "certificate";
    const LoopbackServer server(
        Echo, std::make_unique<httplib::SSLServer>(certificate.c_str(), (dataFolder / "key").c_str()));

    EXPECT_THAT(Fetch(server.Address("https://127.0.0.1")), StartsWith("error: SSL peer certificate"));
    UseCurl({.trustedCertificates = certificate});
    EXPECT_THAT(Fetch(server.Address("https://127.0.0.1")), StartsWith("GET /"));
    EXPECT_THAT(Fetch(server.Address("https://localhost")), StartsWith("error: SSL peer certificate"));
}

}  // namespace
}  // namespace kelvarin
