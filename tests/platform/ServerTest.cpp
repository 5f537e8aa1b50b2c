/*
 * Runs every test by two routes, once with the requests answered inside the process and once
 * through libcurl and a loopback HTTP server, and expects the same answers from both. The helpers
 * for login, gift codes and cloud saves all go through Post, which plays frames until the callback
 * has run. Tests that depend on the day move the shared unixTime forward.
 */
#include "framework/HttpUtils.h"
#include "platform/Platform.h"
#include "platform/http/CurlTransport.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace kelvarin {
namespace {

enum class Route { InProcess, OverHttp };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Route.
void PrintTo(Route route, std::ostream* out) {
    *out << (route == Route::InProcess ? "InProcess" : "OverHttp");
}

/// The built-in server as the game sees it, and the same server behind real HTTP.
class ServerTest : public EngineTest, public testing::WithParamInterface<Route> {
protected:
    ServerTest() {
        if (GetParam() == Route::InProcess) return;
        _loopback.emplace(LoopbackServer::Serving(_server));
        Platform::Get().http = std::make_unique<CurlTransport>(Platform::Get().inbox);
    }

    /// The reply, or "error: " and what went wrong.
    std::string Post(const std::string& path, const Form& form = {}) {
        std::optional<std::string> reply;
        HttpUtils::Post((_loopback ? _loopback->Address() : "") + path, form, [&](const auto& err, const auto& body) {
            EXPECT_NE(err.has_value(), body.has_value());
            reply = err ? "error: " + *err : *body;
        });
        // The callback writes to a local of this function and must come from a later frame on
        // either route, never from within the call.
        EXPECT_FALSE(reply) << "the reply came inside the call";
        PlayInRealTimeUntil([&] { return reply.has_value(); });
        return reply.value();
    }
    std::string Login(const std::string& id) {
        return Post("/Common/Login", {{"open_id", id}, {"union_id", "u"}, {"name", "冒险者"}});
    }
    std::string Redeem(const std::string& id, const std::string& code) {
        return Post("/Kelvarin/GiftCode", {{"open_id", id}, {"code", code}});
    }
    std::string Upload(const std::string& id, const std::string& content) {
        return Post("/Cloud/Save", {{"content", content}, {"open_id", id}});
    }
    std::string Download(const std::string& id) { return Post("/Cloud/Load", {{"open_id", id}}); }

private:
    // Declared before the loopback server made from it, and therefore destroyed after it.
    LocalServer _server{dataFolder / "server"};
    std::optional<LoopbackServer> _loopback;
};

INSTANTIATE_TEST_SUITE_P(, ServerTest, testing::Values(Route::InProcess, Route::OverHttp));

TEST_P(ServerTest, TellsTheVersionAndTheTime) {
    EXPECT_EQ(Post("/Kelvarin/VersionCode"), "42");
    EXPECT_EQ(Post("/Common/Time"), "1767240000");
    EXPECT_EQ(Login("ann"), "200#0#1767240000");
    EXPECT_THAT(Post("/Common/Nothing", {{"open_id", "ann"}}), HasSubstr("status 404"));
}

TEST_P(ServerTest, ACloudSaveComesBackWholeOncePerUtc8Day) {
    const std::string save = R"({"name":"勇者 a+b&c=d%20#\n","more":")" + std::string(300'000, 'x') + "\"}";
    // Asking while there is no save does not use up the day's download: the same account still
    // gets its save below.
    EXPECT_EQ(Download("ann"), "Null");
    EXPECT_EQ(Upload("ann", "{}"), "Success");
    EXPECT_EQ(Upload("ann", save), "Success");
    EXPECT_EQ(Download("bob"), "Null");
    EXPECT_TRUE(Download("ann") == save);

    // The clock starts at noon in UTC+8, so 43,199 seconds lead to the last second of that day and
    // one more begins the next. A new upload in between does not bring the download back.
    unixTime += 12 * 3600 - 1;
    EXPECT_EQ(Upload("ann", "{}"), "Success");
    EXPECT_EQ(Download("ann"), "Loaded");
    unixTime += 1;
    EXPECT_EQ(Download("ann"), "{}");
}

TEST_P(ServerTest, AnUploadThatIsEmptyOrCannotBeStoredFailsAndKeepsTheOldSave) {
    ASSERT_EQ(Upload("ann", "old"), "Success");
    EXPECT_THAT(Upload("ann", ""), HasSubstr("status 400"));
    // Writing to /dev/full fails as on a full disk. The link takes the place of the temporary
    // file, so the finished save beside it must stay as it was. The first upload has to come
    // before, since it creates the folder.
    std::filesystem::create_symlink("/dev/full", dataFolder / "server/ann.save.tmp");
    EXPECT_THAT(Upload("ann", "new"), HasSubstr("status 500"));
    EXPECT_EQ(Download("ann"), "old");
}

TEST_P(ServerTest, AGiftCodeWorksOncePerAccount) {
    // Spaces around the code and its case do not matter, so the second spelling counts as the same
    // code.
    EXPECT_EQ(Redeem("ann", " forge888 "), "200#2&13&5$2&30045&100");
    EXPECT_EQ(Redeem("ann", "FORGE888"), "409#该礼包码已经使用过了");
    EXPECT_EQ(Redeem("bob", "FORGE888"), "200#2&13&5$2&30045&100");
    EXPECT_EQ(Redeem("ann", "NOTHING"), "404#礼包码不存在");
}

TEST_P(ServerTest, LaterLoginsReportTheNoAdStatusThatACodeGranted) {
    EXPECT_EQ(Redeem("ann", "NOADS"), "200#3&0&0");
    Redeem("ann", "HELLO2026");
    EXPECT_EQ(Login("ann"), "200#1#1767240000");
    EXPECT_EQ(Login("bob"), "200#0#1767240000");
}

TEST_P(ServerTest, AnAccountIdCannotNameAnotherFile) {
    // A parent path, an absolute path, no name, a zero byte inside the name and a name too long
    // for common file systems. The explicit length 3 keeps the zero byte, where a plain literal
    // would end at it.
    for (const std::string& id : {std::string("../profile"), (dataFolder / "x").string(), std::string(),
                                  std::string("a\0b", 3), std::string(300, 'a')})
        EXPECT_THAT(Upload(id, "{}"), HasSubstr("status 400")) << id;
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
}

}  // namespace
}  // namespace kelvarin
