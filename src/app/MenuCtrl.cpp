#include "app/MenuCtrl.h"

#include "data/roles/RoleManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

/// Seconds that each portrait is shown.
constexpr float portraitTime = 5;

/// The question outlives the window on the layer above it, so the answer goes to the window only while it is there.
template <class Method>
ConfirmCallBack To(MenuCtrl* window, Method method) {
    return [window = Ref<MenuCtrl>(window), method](int index) {
        if (window) (*window.*method)(index);
    };
}

}  // namespace

void MenuCtrl::Init() {
    UICtrl::Init();
    _role1Time = GameUtils::Range(1.0f, portraitTime);
    _role2Time = GameUtils::Range(1.0f, portraitTime);

    _roleImage1 = &Get<Image>("Portraits/Card/RoleImage");
    _roleImage2 = &Get<Image>("Portraits/Card2/RoleImage2");
    _version = &Get<Text>("Version");
    _reBtn = &At("Buttons/NewGame");

    AddButtonListener("Buttons/EnterGame", &MenuCtrl::EnterGame);
    AddButtonListener("Buttons/NewGame", &MenuCtrl::NewGame);
    AddButtonListener("Buttons/CloudGame", &MenuCtrl::CloudGame);
    Events().AddListener(EventText::LoadCloudSave, {this, &MenuCtrl::LoadCloudSave});
}

void MenuCtrl::Show() {
    _version->SetText(fmt::format("当前版本：{}.{}", Param::version, Param::versionCode));
    _reBtn->SetActive(Saves().HasSave());
    UICtrl::Show();
}

void MenuCtrl::Update() {
    const float delta = Time::Delta();
    for (auto [time, image] : {std::pair{&_role1Time, _roleImage1}, std::pair{&_role2Time, _roleImage2}}) {
        *time += delta;
        if (*time <= portraitTime) continue;
        *time -= portraitTime;
        ChangePortrait(*image);
    }
}

void MenuCtrl::ChangePortrait(Image& image) {
    // A random row, not a random id: the table's ids need not run without a gap.
    const std::vector<int> roleIds = Roles().roleDatas.Keys();
    if (roleIds.empty()) return;
    image.SetSprite(Roles().GetUISprite(GameUtils::Pick(roleIds)));
    image.SetNativeSize();
}

void MenuCtrl::EnterMain() {
    if (std::exchange(_leaving, true)) return;
    Log::Info("the title screen leads into the game");
    Scene::Get().Load("Scenes/Main");
}

void MenuCtrl::EnterGame() {
    EnterMain();
}

void MenuCtrl::NewGame() {
    Messenger::Get().Confirm("是否要删除原存档，重新开始游戏？", To(this, &MenuCtrl::DeleteSaveData), 0);
}

void MenuCtrl::DeleteSaveData(int /*index*/) {
    if (_leaving) return;
    Saves().DeleteSave();
    EnterMain();
}

void MenuCtrl::CloudGame() {
    Messenger::Get().Confirm("加载云存档每日仅限一次机会。加载云存档，本地存档将丢失，是否加载云存档？",
                             To(this, &MenuCtrl::CloudSaveData), 0);
}

void MenuCtrl::CloudSaveData(int /*index*/) {
    Saves().LoadCloudSave();
}

void MenuCtrl::LoadCloudSave(std::string_view /*eventName*/, Payload udata) {
    // Once the game is on its way in, a late download would replace the save that it is about to load.
    if (_leaving) return;
    const Save* save = udata.As<Save>();
    if (!save || !Saves().CloudToLocalSave(*save)) return Messenger::Get().Dialog("云存档加载失败");
    EnterMain();
}

}  // namespace kelvarin
