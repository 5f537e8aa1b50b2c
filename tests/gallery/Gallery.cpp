/*
 * Runs a scene for trying out the engine by hand: a figure that walks by the joystick, a HUD, and
 * pages of texts, controls and services. Open registers the components and loads the scene; Awake
 * then opens the HUD, ties it to the walker and adds the pages. Each page is opened once, hides
 * itself in Init, and is shown again by its HUD button. What a page's controls do is reported in
 * its status line.
 */
#include "gallery/Gallery.h"

#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Animation.h"
#include "engine/world/Camera.h"
#include "framework/HttpUtils.h"
#include "framework/Param.h"
#include "framework/touch/ButtonPress.h"
#include "framework/touch/TouchManager.h"
#include "framework/ui/UIMgr.h"
#include "framework/utils/GameUtils.h"
#include "platform/Platform.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

// Derives the template from the controller's type: HudCtrl in the folder Gallery opens
// Gallery/Hud. The type's name has to end in Ctrl, since four characters are cut off unchecked.
// Init is called here, after the window is shown.
template <class Ctrl>
Ctrl& OpenWindow(std::string_view folder, CanvasLayer layer) {
    std::string_view name = TypeName<Ctrl>();
    name.remove_suffix(std::string_view("Ctrl").size());
    auto& window = UIMgr::Instance().ShowUIWindow<Ctrl>(fmt::format("{}/{}", folder, name), layer);
    window.Init();
    return window;
}

/// Walks by the joystick.
class Walker : public Component {
public:
    Signal<std::string_view> onEnter;

    /// The figure is a battle unit, whose own `Model` carries the clips.
    void Act(std::string_view clip) { Get<Animation>("Model/Model").Play(clip); }

    void Update() override {
        constexpr float speed = 2;
        const Vec2 direction = TouchManager::Instance().Direction();
        Get<Rigidbody>().velocity = direction * speed;
        // Turns the figure by the sign of its scale and keeps the size: a scale of 1.5 with a
        // direction of -0.3 becomes -1.5. Without sideways movement it keeps facing as before.
        if (direction.x != 0) At("Model").scale.x = std::copysign(At("Model").scale.x, direction.x);

        const bool walking = direction != Vec2{};
        // The exchange stands first so that it runs every frame and _walking stays current. A clip
        // starts when walking begins or ends, or when the last one has finished, so an attack
        // played while standing still runs to its end before Idle returns.
        if (std::exchange(_walking, walking) != walking || !Get<Animation>("Model/Model").IsPlaying())
            Act(walking ? "Move" : "Idle");
    }

    void OnTriggerEnter(BoxCollider& other) override { onEnter.Emit(other.GetNode().tag); }

private:
    bool _walking = false;
};

/// A window of the gallery, closed at first.
class PageCtrl : public UICtrl {
public:
    // Pages that override this call it first. Hiding here is what makes a freshly opened page
    // start closed.
    void Init() override {
        AddButtonListener("Content/CloseBtn", &UICtrl::Hide);
        Hide();
    }

protected:
    void Say(std::string_view text) const { Get<Text>("Content/Status").SetText(text); }
};

class TextsCtrl : public PageCtrl {
public:
    void Init() override {
        PageCtrl::Init();
        // Combines an invalid colour, a closing tag without its opening, an empty size, bytes that
        // are not valid UTF-8 and a tag cut off at the end. The blank after \xFF also ends the
        // escape, which would otherwise take in any hex digits that follow.
        Get<Text>("Content/ScrollView/Viewport/Content/Broken/Text")
            .SetText("坏的 <color=#zz>标记</size> <size=>与字节 \xE5\x8B\xFF <color=red");
    }
};

/// Every control, and a line that says what they hold.
class ControlsCtrl : public PageCtrl {
public:
    void Init() override {
        PageCtrl::Init();
        AddButtonListener("Content/Buttons/Tap", [this] { Say("点击了按钮"); });
        auto& hold = Get<ButtonPress>("Content/Buttons/Hold");
        hold.onClick.Add([this] { Say("短按"); });
        hold.onPress.Add([this] { Say("长按"); });
        Get<Toggle>("Content/Options/Toggle").onValueChanged.Add([this](bool on) { Say(on ? "已开启" : "已关闭"); });
        for (int number = 1; number <= 30; ++number) {
            Node& row = Instantiate("Gallery/Row", At("Content/ScrollView/Viewport/Content"));
            row.Get<Text>("Lines/Name").SetText(fmt::format("第 {} 行", number));
            // Copies number, so that each row reports its own and not the loop's variable, which
            // is gone by the time of a tap.
            row.Get<Button>("Btn").onClick.Add([this, number] { Say(fmt::format("选择了第 {} 行", number)); });
        }
    }

    void Update() override {
        // Read from the slider every frame, so no listener is needed and the first value shows
        // without a change.
        Get<Text>("Content/Amount/Value").SetText(fmt::format("数量 {}", Get<Slider>("Content/Amount/Slider").Value()));
    }
};

/// The generic dialogs, the platform's services and the save file.
class ServicesCtrl : public PageCtrl {
public:
    void Init() override {
        PageCtrl::Init();
        BindDialogs();
        BindPlatform();
        Bind("Load", [this] { Say(Saves().Load() ? "已读档" : "没有存档"); });
        // Without a player the right side is not evaluated, so no save is attempted and the page
        // reports failure.
        Bind("Save", [this] { Say(Game().player && Saves().Save(true) ? "已存档" : "未能存档"); });
    }

private:
    static void Dialog(std::string_view content) { Dialogs().Dialog(content); }
    static void Prompt(std::string_view content) { Dialogs().Prompt(content); }
    // Hides the Text component's name within this class, so Get<Text> cannot be written here; Say
    // can use it because it belongs to PageCtrl.
    static void Text(std::string_view log) { Dialogs().Text(log); }
    static void Confirm(std::string_view text, ConfirmCallBack callBack, int index) {
        Dialogs().Confirm(text, std::move(callBack), index);
    }

    void Bind(std::string_view button, std::function<void()> action) {
        AddButtonListener(fmt::format("Content/Buttons/{}", button), std::move(action));
    }

    void BindDialogs() {
        Bind("Prompt", [this] { Prompt("金钱不足"); });
        Bind("Dialog", [this] { Dialog("传送功能尚未开启\n\n可建造 <color=#A62A2A>传送魔法阵</color> 解锁传送功能"); });
        Bind("LongDialog", [this] {
            std::string text = "击败了盘踞在黑松林深处的狼王，商路重新畅通。";
            for (int number = 1; number <= 12; ++number)
                text += fmt::format("\n\n解锁建筑 <color=#A62A2A>第{}号哨塔</color>", number);
            Dialog(text);
        });
        Bind("Toast", [this] {
            for (const char* line :
                 {"伐木场建造完成", "骑士加入",
                  "获得 <color=#FF9843>传说</color> 装备，它的名字长得一行写不下，只好换到第二行", "黑松林挑战成功"})
                Text(line);
        });
        Bind("Confirm", [this] {
            Confirm(
                "加载云存档，本地存档将丢失，是否加载云存档？",
                [this](int index) { Say(fmt::format("确认了 {}", index)); }, 7);
        });
        Bind("Fade", [] { Dialogs().FadeOut(0.5f); });
    }

    void BindPlatform() {
        Platform& platform = Platform::Get();
        RewardedVideo& videos = *platform.videos;
        videos.Start({}, {});
        videos.Load("gallery", {});
        videos.onRewarded.Add([this](const VideoInfo&) { Say("获得了奖励"); });
        // Loads the next video as soon as one closes, so the button can be used again. These
        // lambdas outlive the function; capturing by reference works because videos and platform
        // are themselves references to objects outside it. A plain local would dangle.
        videos.onClosed.Add([&](const VideoInfo&) { videos.Load("gallery", {}); });

        Bind("Video", [&] { videos.Show("gallery"); });
        Bind("Update", [&, this] { platform.accounts->ShowUpdatePrompt([this] { Say("暂不更新"); }); });
        Bind("Time", [this] { Ask("/Common/Time", {}); });
        Bind("Clock", [this] {
            // The offset is in seconds: 28800 is shown as UTC+8.
            Say(fmt::format("本机 {} {} UTC{:+}", GameUtils::ClockDate(), GameUtils::ClockTime(),
                            Clock::UtcOffset() / 3600));
        });
        Bind("Gift", [this] {
            Ask("/Kelvarin/GiftCode",
                {{"open_id", "gallery"}, {"code", Component::Get<InputField>("Content/Code").GetText()}});
        });
    }

    void Ask(std::string_view path, const Form& form) const {
        // The reply comes later and uses this page, which therefore has to exist until then;
        // closing a page only hides it. Without an error the body is taken to be present.
        HttpUtils::Post(Param::domain + std::string(path), form,
                        [this](const auto& err, const auto& body) { Say(err ? *err : *body); });
    }
};

class HudCtrl : public UICtrl {
public:
    // Has to be called before the first LateUpdate, which uses _walker without a check.
    void Follow(Walker& walker) {
        _walker = &walker;
        walker.onEnter.Add(
            [this](std::string_view place) { Get<Text>("Place/Text").SetText(fmt::format("来到{}", place)); });
        for (const char* clip : {"Atk", "Skill"})
            AddButtonListener(fmt::format("Acts/{}", clip), [&walker, clip] { walker.Act(clip); });
    }

    template <class Page>
    void AddPage() {
        UICtrl& page = OpenWindow<Page>("Gallery", CanvasLayer::Window);
        // The button is found by the page's node name, so a page whose node is called Controls
        // needs a button at Pages/Controls in the HUD.
        AddButtonListener("Pages/" + page.GetNode().name, [&page] { page.Show(); });
    }

    void LateUpdate() override {
        const Vec2 feet = _walker->GetNode().WorldPosition();
        // The figure lives in world units and the label on the screen, so the position is
        // converted through the camera every frame.
        At("Name").SetWorldPosition(Camera::Main()->WorldToScreen(feet));
        Get<Text>("Name/Pill/Text").SetText(fmt::format("{:.1f}, {:.1f}", feet.x, feet.y));
    }

private:
    Walker* _walker = nullptr;
};

}  // namespace

std::filesystem::path Gallery::AssetFolder() {
    return GALLERY_ASSETS;
}

void Gallery::Open() {
    // Comes before the load, because the scene's nodes name these components and Gallery's own
    // Awake starts the rest.
    ComponentRegistry::Get().Register<Gallery, Walker, HudCtrl, ControlsCtrl, TextsCtrl, ServicesCtrl>();
    Scene::Get().LoadNow("Gallery/Scene");
}

void Gallery::Awake() {
    // Clears what was open in the game and window layers before the gallery's own windows go
    // there; afterwards it would remove them too.
    UIMgr::Instance().ClearAllUIWindow();
    TouchManager::Instance().AbleUse();

    auto& hud = OpenWindow<HudCtrl>("Gallery", CanvasLayer::Game);
    hud.Follow(Get<Walker>("Walker"));
    hud.AddPage<ControlsCtrl>();
    hud.AddPage<TextsCtrl>();
    hud.AddPage<ServicesCtrl>();
}

}  // namespace kelvarin
