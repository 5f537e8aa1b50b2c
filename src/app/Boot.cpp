#include "app/Boot.h"

#include "battle/effects/AnimationManager.h"
#include "battle/screen/BloodItem.h"
#include "data/Content.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/Engine.h"
#include "framework/TimerMgr.h"
#include "framework/events/EventManager.h"
#include "framework/touch/TouchManager.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

namespace {

Node& MakeLasting(std::string_view path) {
    Node& node = Instantiate(path, Scene::Get().Root());
    node.KeepAcrossScenes();
    return node;
}

}  // namespace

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

    LoadContent();
    Animations().Init();
    BattleBloodManager::Instance().Init();

    UIMgr::Instance().ShowUIWindow("Prefabs/Boot/Splash", CanvasLayer::Game);
}

Camera& Boot::LoadCamera() {
    return MakeLasting("Prefabs/Boot/Camera").Get<Camera>();
}

void Boot::LoadCanvas() {
    MakeLasting("Prefabs/Boot/Canvas");
}

}  // namespace kelvarin
