/*
 * Brings the game from its first scene to the title screen. Awake sets up the services and the
 * lasting objects in a fixed order, then asks for the current account. The answer leads either
 * straight to StartAccount or through UserLogin to it, and from there EnterGame loads the menu and
 * asks the server for the newest version.
 */
#include "app/Boot.h"

#include "BuildSettings.h"
#include "battle/effects/AnimationManager.h"
#include "battle/screen/BloodItem.h"
#include "data/Content.h"
#include "data/player/GameManager.h"
#include "data/rewards/VantorManager.h"
#include "dialogs/DialogManager.h"
#include "engine/Engine.h"
#include "engine/assets/Attributes.h"
#include "engine/core/Log.h"
#include "framework/HttpUtils.h"
#include "framework/Param.h"
#include "framework/TimerMgr.h"
#include "framework/events/EventManager.h"
#include "framework/touch/TouchManager.h"
#include "framework/ui/UIMgr.h"
#include "platform/Platform.h"

namespace kelvarin {

namespace {

const std::vector<std::string> loginScopes{"public_profile"};

AccountService& Accounts() {
    return *Platform::Get().accounts;
}

// Puts the prefab under the scene's root and marks it to outlive the scene, since EnterGame
// replaces the first scene and the later ones still need the node.
Node& MakeLasting(std::string_view path) {
    Node& node = Instantiate(path, Scene::Get().Root());
    node.KeepAcrossScenes();
    return node;
}

void Quit(std::string_view why) {
    Log::Info("the player is not signed in ({}), so the game ends", why);
    Engine::Get().Quit();
}

}  // namespace

void Boot::Configure(Attributes& attributes) {
    attributes.Read("targetFrameRate", targetFrameRate);
}

// The client id and token must be set before InitQuelm passes them on. Init comes before Login
// because a signed-in account is handed to Game(), whose GameManager is set up there.
void Boot::Awake() {
    _quelmClientId = BuildSettings::clientId;
    _quelmClientToken = BuildSettings::clientToken;
    InitQuelm();
    InitVantorSDK();
    Init();
    Login();
}

void Boot::InitQuelm() const {
    Accounts().Init({.clientId = _quelmClientId,
                     .clientToken = _quelmClientToken,
                     .offersAccountSwitch = false,
                     .usesAgeRanges = true});
    Accounts().RegisterComplianceCallback([](int code, std::string_view message) { Log::Info("{}{}", code, message); });
}

void Boot::InitVantorSDK() {
    RewardedVideo& videos = *Platform::Get().videos;
    videos.Start(BuildSettings::adAppId, BuildSettings::adAppKey);
    videos.SetDebugLog(true);
    Videos().LoadRewardAD();
}

void Boot::Init() const {
    Engine::Get().targetFrameRate = targetFrameRate;
    Camera& camera = LoadCamera();
    LoadCanvas();

    // The order matters: each may use those before it.
    Node& gameRoot = Scene::Get().Root().AddChild("GameRoot");
    gameRoot.AddComponent<EventManager>().Init();
    gameRoot.AddComponent<UIMgr>().Init();
    gameRoot.AddComponent<TouchManager>().Init();
    gameRoot.AddComponent<TimerMgr>().Init();
    gameRoot.AddComponent<DialogManager>().Init();
    gameRoot.AddComponent<GameManager>().Init(camera);

    // Handed over as functions, so LoadContent decides at which point of its work the animations
    // and the battle blood are set up.
    LoadContent(
        {.animations = [] { Animations().Init(); }, .battleBlood = [] { BattleBloodManager::Instance().Init(); }});
}

/// The player stays in the first scene, told why, when the account cannot even be asked for.
void Boot::Login() {
    const auto failed = [](std::string_view failure) {
        Messenger::Get().Dialog(fmt::format("获取用户信息失败 {}", failure));
    };
    // The answer may come when this component is already gone; the reference then tests false and
    // the answer is dropped.
    Accounts().CurrentAccount([self = Ref<Boot>(this), failed](const AccountService::Answer& answer) {
        if (!self) return;
        // The failure is looked at first, so an answer with neither failure nor account means that
        // nobody is signed in, and the player is asked to.
        if (answer.failure) return failed(*answer.failure);
        try {
            answer.account ? StartAccount(*answer.account) : self->UserLogin();
        } catch (const std::exception& failure) {
            failed(failure.what());
        }
    });
}

/// Nobody is signed in yet, so the player is asked to. Whatever keeps that from ending with an account ends the game.
void Boot::UserLogin() {
    // Two handlers are needed: this one catches what Login itself throws, while the callback may
    // run after this block has been left and so catches its own.
    try {
        Accounts().Login(loginScopes, [self = Ref<Boot>(this)](const AccountService::Answer& answer) {
            if (!self) return;
            // Unlike in Login, an answer with neither account nor failure counts here as a
            // cancelled login.
            if (!answer.account) return Quit(answer.failure.value_or("the login was cancelled"));
            try {
                StartAccount(*answer.account);
            } catch (const std::exception& failure) {
                Quit(failure.what());
            }
        });
    } catch (const std::exception& failure) {
        Quit(failure.what());
    }
}

void Boot::StartAccount(const Account& account) {
    Accounts().StartCompliance(account.unionId);
    Game().UserInfoInit(account.openId, account.unionId, account.name);
    EnterGame();
}

// The menu does not wait for the version check. Its callback is static and needs no Boot, so it
// can still run once the first scene is gone. With the built-in server the domain is empty and the
// address is just the path.
void Boot::EnterGame() {
    Scene::Get().Load("Scenes/Menu");
    HttpUtils::Post(Param::domain + "/Kelvarin/VersionCode", {}, &Boot::UpdateGameCallBack);
}

void Boot::UpdateGameCallBack(const std::optional<std::string>& err, const std::optional<std::string>& body) {
    if (err) return Log::Warning("the version check failed: {}", *err);
    // The body is read only once an error is ruled out. With a version code of 12, an answer of 12
    // or less, or one without a number, ends here, and 13 brings up the prompt.
    const std::optional<int> newest = GameUtils::ServerNumber(*body, "the newest version code");
    if (!newest || *newest <= Param::versionCode) return;
    Accounts().ShowUpdatePrompt([] {});
}

Camera& Boot::LoadCamera() {
    return MakeLasting("Prefabs/Boot/Camera").Get<Camera>();
}

void Boot::LoadCanvas() {
    MakeLasting("Prefabs/Boot/Canvas");
}

}  // namespace kelvarin
