// The game server's replies, each through the code that reads it: the version, the login, the time (for the gift
// dialog, and for the main scene as the app goes to the background and comes back), a gift code, the cloud's download
// and the cloud's upload.
//
// The first byte chooses the request, the rest is the reply's body. A reply that is refused changes nothing: the live
// state's save form, the no-ad status and the server's time stay as they were. Whatever the reply, the live state
// saves afterwards.

#include "app/Boot.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventText.h"
#include "fuzz/World.h"
#include "save/JsonSave.h"
#include "save/SaveManager.h"
#include "support/Drive.h"
#include "world/Main.h"

namespace kelvarin::Fuzz {
namespace {

enum class Request { Version, Login, GiftTime, PauseTime, ResumeTime, GiftCode, CloudLoad, CloudSave, count };

/// Keeps whether the cloud's download brought a save.
class Arrivals : public Object {
public:
    bool save = false;

    Arrivals() { Events().AddListener(EventText::LoadCloudSave, {this, &Arrivals::Hear}); }

private:
    void Hear(std::string_view /*eventName*/, Payload udata) { save = udata.As<Save>() != nullptr; }
};

Main& TheMain() {
    return *Scene::Get().Root().GetComponentsInChildren<Main>().front();
}

/// What a reply may change.
struct Snapshot {
    std::string save;
    bool vip;
    int time;
    std::string file;

    static Snapshot Take() {
        return {SaveForm(), Game().IsVip(), Game().Time(), Files::Read(Saves().FileName()).value_or("")};
    }
    bool operator==(const Snapshot&) const = default;
};

}  // namespace
}  // namespace kelvarin::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kelvarin;
    using namespace kelvarin::Fuzz;
    static World& world = *new World;
    if (size == 0) return 0;
    const auto request = static_cast<Request>(data[0] % static_cast<int>(Request::count));
    const std::string body(AsText(data + 1, size - 1));

    world.Reset();
    Arrivals arrivals;
    Snapshot before = Snapshot::Take();
    // Whether the reply was taken in, as opposed to refused: a refusal is a warning in the log or a word to the
    // player.
    bool taken = false;
    const auto dialogShown = [] { return Drive::Find("PromptLayer/Dialog")->IsActive(); };
    switch (request) {
        case Request::Version: Boot::UpdateGameCallBack(std::nullopt, body); break;
        case Request::Login:
            Game().LoadUserInfo();
            world.server.Answer("/Common/Login", body);
            taken = world.TakeWarnings() == 0 && !dialogShown();
            break;
        case Request::GiftTime:
            Dialogs().GiftShow();
            world.server.Answer("/Common/Time", body);
            taken = world.TakeWarnings() == 0;
            break;
        case Request::PauseTime:
        case Request::ResumeTime:
            TheMain().OnApplicationPause(true);
            world.server.Answer("/Common/Time", request == Request::PauseTime ? body : "1767240000");
            if (request == Request::ResumeTime) {
                // The reply to the pause was sound, and may be taken; only the one to the return is on trial.
                world.TakeWarnings();
                before = Snapshot::Take();
                TheMain().OnApplicationPause(false);
                world.server.Answer("/Common/Time", body);
            }
            taken = world.TakeWarnings() == 0;
            break;
        case Request::GiftCode:
            Rewards().GetGift("FUZZ2026");
            World::Deliver();
            world.server.Answer("/Kelvarin/GiftCode", body);
            taken = world.TakeWarnings() == 0 && !dialogShown();
            break;
        case Request::CloudLoad:
            Saves().LoadCloudSave();
            World::Deliver();
            world.server.Answer("/Cloud/Load", body);
            taken = arrivals.save;
            break;
        case Request::CloudSave:
            Saves().CloudSave();
            World::Deliver();
            world.server.Answer("/Cloud/Save", body);
            break;
        case Request::count: break;
    }
    World::Deliver();
    if (!taken) Expect(Snapshot::Take() == before, "a reply that is refused changes nothing");
    try {
        CheckSave(Saves().GetSave(true));
    } catch (const std::exception& failure) {
        Fail(fmt::format("the live state no longer saves: {}", failure.what()));
    }
    return 0;
}
