#include <nlohmann/json.hpp>

#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "framework/Param.h"
#include "platform/http/CurlTransport.h"
#include "save/SaveManager.h"
#include "support/EngineTest.h"
#include "support/Games.h"
#include "support/LoopbackServer.h"

namespace kelvarin {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

struct Case {
    std::string_view endpoint;
    Misdeed misdeed;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.endpoint << " " << NameOf(c.misdeed);
}

/// "CloudLoadHangs".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : info.param.endpoint)
        if (c != '/') name += c;
    return name.substr(name.starts_with("Kelvarin") ? 8 : 0) + std::string(NameOf(info.param.misdeed));
}

/// Replies that are well formed, and mean harm or make no sense, for each of the game's requests. `save` is a sound
/// save of the game in play.
std::vector<std::string> HostileBodies(std::string_view endpoint, const std::string& save) {
    if (endpoint == "/Kelvarin/VersionCode") return {"-1", "99999999999999999999", "42\n43", "0x7fffffff"};
    if (endpoint == "/Common/Login")
        return {"200#1#-1", "200#1#99999999999999", "200#1#1767240000#extra", "200#%s%n#1",
                "500#" + std::string(3000, 'x')};
    if (endpoint == "/Common/Time") return {"-1", "0", "99999999999999", "1767240000.5", " 1767240000", "1e9"};
    if (endpoint == "/Kelvarin/GiftCode")
        return {"200#0&999999&0",
                "200#1&10061&99",
                "200#2&30045&-100",
                "200#2&30045&1$2&1&1&1",
                "200#4&99999&0",
                "200#2&30045&99999999999",
                "200#" + std::string(1999, '$'),
                "200#2&30045&1$" + std::string(5000, '9')};
    if (endpoint == "/Cloud/Save") return {"Success\n", "SUCCESS", "Success" + std::string(4000, ' ')};

    const Json sound = Json::parse(save);
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    Json repeated = sound;
    repeated["achieves"] = {{{"key", 1}, {"value", true}}, {{"key", 1}, {"value", false}}};
    Json path = sound;
    path["mapName"] = "../../../../etc/passwd";
    Json negative = sound;
    negative["itemCount"] = -5;
    Json huge = sound;
    huge["resourceSaveData"]["jinqian"] = 1e300;
    return {nested,          repeated.dump(), path.dump(),
            negative.dump(), huge.dump(),     "{\"resourceSaveData\":" + nested + "}"};
}

/// A game server that misbehaves at one endpoint and answers as the built-in one at all the others.
class HostileServer {
public:
    HostileServer(const std::filesystem::path& folder, Case c)
        : _game(folder), _endpoint(c.endpoint), _wrong(c.misdeed) {}

    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (request.path != _endpoint) return LoopbackServer::Serving(_game)(request, response);
        _wrong.Answer(response, _endpoint == "/Cloud/Load" ? sound : "Success", HostileBodies(_endpoint, sound));
    }

    size_t Visits() const { return _wrong.Visits(); }
    void Release() { _wrong.Release(); }
    /// A sound save, which the server does not get from the game. Set before the first request for it.
    std::string sound;

private:
    LocalServer _game;
    std::string _endpoint;
    Misbehaviour _wrong;
};

/// The started game on its title screen, with a saved game in play, talking to a hostile server over real HTTP.
class HostileServerTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    HostileServerTest() {
        Param::domain = _loopback.Address();
        Platform::Get().http = std::make_unique<CurlTransport>(Platform::Get().inbox, CurlSettings{.timeout = 1s});
    }
    ~HostileServerTest() override {
        _server.Release();
        Param::domain.clear();
    }

    /// Does what makes the game ask at the endpoint, as a player would.
    static void Ask(std::string_view endpoint) {
        if (endpoint == "/Kelvarin/GiftCode") {
            Rewards().GetGift("hello2026");
        } else if (endpoint == "/Cloud/Save") {
            Saves().CloudSave();
        } else if (endpoint == "/Common/Time") {
            // The gifts ask for the time each time they open.
            Dialogs().GiftShow();
            Drive::Step();
            Dialogs().GiftShow();
        } else if (endpoint == "/Cloud/Load") {
            Drive::Tap("WindowLayer/Menu/Buttons/CloudGame");
            Drive::Wait(0.3f);
            Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
        }
        // The version check and the login are asked at the start.
    }

    HostileServer _server{dataFolder / "server", GetParam()};
    LoopbackServer _loopback{std::bind_front(&HostileServer::Answer, &_server)};
};

TEST_P(HostileServerTest, NeverStallsAFrameCrashesOrChangesTheSave) {
    application.Start();
    ASSERT_TRUE(PlayInRealTimeUntil([] { return Drive::Find("WindowLayer/Menu") != nullptr; }));
    Games::BeginNew();
    // Today's gifts are given already, so that a time that is sound changes nothing.
    Game().refreshAdTime = GameManager::TimeToDateInt(static_cast<int>(unixTime));
    ASSERT_TRUE(Saves().Save(true));
    const auto file = Files::Read(Saves().FileName());
    // The time of the save is the one thing that may change while nothing else does.
    const auto state = [] {
        Save save = Saves().GetSave(true);
        save.leaveTime = 0;
        return save;
    };
    const Save before = state();
    _server.sound = SaveToJsonSave(before);

    const bool hostile = GetParam().misdeed == Misdeed::Hostile;
    const size_t asks = hostile ? HostileBodies(GetParam().endpoint, _server.sound).size() : 2;
    for (size_t ask = 0; ask < asks; ++ask) {
        Ask(GetParam().endpoint);
        EXPECT_LT(PlayInRealTimeFor(1500ms), 500ms);
        // A question or a message from an earlier answer is put away.
        for (const char* button : {"PromptLayer/Dialog/Content/Btn", "PromptLayer/ConfirmDialog/Content/No"})
            if (Drive::Find(button) && Drive::Find(button)->IsActiveInHierarchy()) Drive::Tap(button);
        if (GetParam().endpoint == "/Kelvarin/VersionCode" || GetParam().endpoint == "/Common/Login") break;
    }

    EXPECT_GE(_server.Visits(), 1);
    EXPECT_TRUE(Drive::Find("WindowLayer/Menu")) << "the game left its title screen";
    EXPECT_TRUE(state() == before);
    EXPECT_EQ(Files::Read(Saves().FileName()), file);
    EXPECT_FALSE(Files::Read(Saves().FileNameDist()));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    for (const std::string_view endpoint :
         {"/Kelvarin/VersionCode", "/Common/Login", "/Common/Time", "/Kelvarin/GiftCode", "/Cloud/Save", "/Cloud/Load"})
        for (const Misdeed misdeed :
             {Misdeed::Hangs, Misdeed::Drops, Misdeed::Fails, Misdeed::Garbage, Misdeed::Huge, Misdeed::Hostile})
            cases.push_back({endpoint, misdeed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, HostileServerTest, testing::ValuesIn(EveryCase()), NameOf);

}  // namespace
}  // namespace kelvarin
