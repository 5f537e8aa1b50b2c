/*
 * Runs the HUD over the map: the hero's header, the stocks of resources, the buttons that open
 * dialogs and the prompts for gathered goods. Init binds the nodes by path and subscribes to the
 * event bus, so it comes before everything else. ShowMainMap and ShowTansuo both start from the
 * neutral state that ShowUI sets and then turn on what their own view needs. Stocks are read anew
 * in each Update, while the header changes only through RefreshPlayerData.
 */
#include "world/MapCanvasCtrl.h"

#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// Both prefixes end in a slash because Init appends the resource's name, as in
// "Main/Resources/Content/Resource/金钱/Text".
constexpr std::string_view resources = "Main/Resources/Content/Resource/";
constexpr std::string_view prompts = "Main/Resources/Caiji/";

}  // namespace

void MapCanvasCtrl::Init() {
    _title = &Get<Text>("Top/WorldName");
    _roleImage = &Get<Image>("Top/Header/Image");
    _roleName = &Get<Text>("Top/Name");
    _experience = &Get<Text>("Top/Experience/Text");
    _experienceImage = &Get<Image>("Top/Experience/Value");
    _zuanshiText = &Get<Text>("Top/钻石/Text");
    _renkouText = &Get<Text>("Top/人口/Text");
    _pointObject = &ViewNode("Top/Header/Point");
    _resourceText = &Get<Text>("Main/Resources/Title/Text");
    _resource = &ViewNode("Main/Resources/Content");
    const auto text = [&](std::string_view name) { return &Get<Text>(fmt::format("{}{}/Text", resources, name)); };
    _jinqianText = text("金钱");
    _mucaiText = text("木材");
    _liangshiText = text("食物");
    _tiekuangText = text("铁矿");
    const auto prompt = [&](std::string_view name) {
        return &Get<CityResourceItemPrompt>(fmt::format("{}{}", prompts, name));
    };
    _caijiJinqian = prompt("金钱");
    _caijiMucai = prompt("木材");
    _caijiLiangshi = prompt("食物");
    _caijiTiekuang = prompt("铁矿");
    _achieveIcon = &ViewNode("Main/Box/成就/Icon");
    _chuanyueBtn = &ViewNode("Bottom/NavBox/传送");
    _fanhuiBtn = &ViewNode("Bottom/NavBox/返回");
    _chuangyueText = &Get<Text>("Bottom/NavBox/传送/Text");
    _chuanyueImage = &Get<Image>("Bottom/NavBox/传送");

    HideAchieveRed();
    // The prompts are initialised before the Hide at the end of Init, which goes through every one
    // of them.
    for (CityResourceItemPrompt* each : {_caijiJinqian, _caijiMucai, _caijiLiangshi, _caijiTiekuang}) each->Init();
    // An opaque dark grey, about 0.25 in each channel. ShowMainMap gives it to the 传送 button while
    // teleporting is not allowed.
    _disableColor = {65.0f / 255, 65.0f / 255, 65.0f / 255, 1};
    // The list of stocks starts folded; a click on its title goes to SwitchResource, which unfolds
    // it.
    _resource->SetActive(false);

    AddButtonListener("Top/钻石", [] { Dialogs().GiftShow(); });
    AddButtonListener("Main/Resources/Title", &MapCanvasCtrl::SwitchResource);
    AddButtonListener("Main/Box/礼物", [] { Dialogs().GiftShow(); });
    AddButtonListener("Main/Box/成就", &MapCanvasCtrl::ChengjiuClick);
    AddButtonListener("Main/Box/兑换", [] { Dialogs().DuihuanShow(); });
    AddButtonListener("Bottom/NavBox/部队", [] { Dialogs().ShowArmy(); });
    AddButtonListener("Bottom/NavBox/背包", [] { Dialogs().ShowBeibao(); });
    // The player is looked up at the click and not while Init runs, so the dialog gets whichever
    // player the game holds by then.
    AddButtonListener("Bottom/NavBox/装备", [] { Dialogs().EquipDialog(*Game().player); });
    AddButtonListener("Bottom/NavBox/传送", &MapCanvasCtrl::ChuansongClick);
    AddButtonListener("Top/Header", [] { Dialogs().RoleDialog(*Game().player); });

    EventManager& events = Events();
    events.AddListener(EventText::CaijiResource, {this, &MapCanvasCtrl::ShowCaiji});
    // The event that announces a new model also redraws the header, since portrait, name, level
    // and experience all depend on the role id.
    events.AddListener(EventText::RefreshPlayerModel, {this, &MapCanvasCtrl::RefreshPlayerData});
    events.AddListener(EventText::AchieveRedShow, {this, &MapCanvasCtrl::ShowAchieveRed});
    events.AddListener(EventText::AchieveRedHide, {this, &MapCanvasCtrl::HideAchieveRed});
    UICtrl::Init();
    // Until a world is loaded there is nothing to show.
    Hide();
}

void MapCanvasCtrl::Hide() {
    HideCaijiPrompt();
    UICtrl::Hide();
}

// ShowUI has to come first: it hides the 传送 button and paints it white, and the lines below it
// would be undone if they ran earlier.
void MapCanvasCtrl::ShowMainMap() {
    ShowUI();
    // Until the hero has found the camp, the HUD says how to walk.
    ViewNode("Hint").SetActive(Game().enteredCity.empty());
    _title->SetText(Game().MapName());
    _chuanyueBtn->SetActive(true);
    // Without the Teleport flag the button stays visible but grey. ChuansongClick tests the same
    // flag, so the look and the effect of a click agree.
    const Color look = Game().ControlValue(ControlFlags::Teleport) ? Color::white : _disableColor;
    _chuanyueImage->color = look;
    _chuangyueText->color = look;
    Show();
}

// Leaves both navigation buttons hidden and the 传送 button in plain white, so that nothing of the
// previous view carries over into the next.
void MapCanvasCtrl::ShowUI() {
    RefreshPlayerData();
    _zuanshiText->SetText(std::to_string(Game().hunshi));
    // Update does not write this text, so it shows the figures from the latest call of ShowUI.
    _renkouText->SetText(fmt::format("{} / {}", Game().GetExistingRenkou(), Game().renkou));
    _chuanyueBtn->SetActive(false);
    _fanhuiBtn->SetActive(false);
    _chuanyueImage->color = Color::white;
    _chuangyueText->color = Color::white;
}

// Level and experience are looked up for the current role id, so a change of class changes the
// whole header at once.
void MapCanvasCtrl::RefreshPlayerData() {
    const int roleId = Game().player->roleId;
    _roleImage->SetSprite(Roles().GetUISprite(roleId));
    const int level = Game().GetPlayerLevel(roleId);
    _roleName->SetText(fmt::format("{} Lv{}", Roles().RoleName(roleId), level));
    const float experience = Game().GetPlayerExperience(roleId);
    const auto next = static_cast<float>(ExperienceManager::Instance().GetNextExperience(level));
    // Only the text drops the fraction; the bar uses the exact value. Experience 120.7 out of 500
    // reads "120 / 500" and fills the bar to 0.2414.
    _experience->SetText(fmt::format("{} / {:.7g}", static_cast<int>(experience), next));
    _experienceImage->fillAmount = experience / next;
}

// Shows the 返回 button in place of 传送. The title and the hint stay as ShowMainMap last left them.
void MapCanvasCtrl::ShowTansuo() {
    ShowUI();
    _fanhuiBtn->SetActive(true);
    Show();
}

void MapCanvasCtrl::HideCaijiPrompt() {
    for (CityResourceItemPrompt* each : {_caijiJinqian, _caijiMucai, _caijiLiangshi, _caijiTiekuang}) each->Hide();
}

// Only announces the wish on the event bus; the index plays no part in it.
void MapCanvasCtrl::ReturnYingdi(int /*index*/) {
    Events().Emit(EventText::ReturnYingdi);
}

// Reads the values afresh each time, so code that changes a stock need not tell the HUD about it.
void MapCanvasCtrl::Update() {
    const GameManager& game = Game();
    _pointObject->SetActive(game.PlayerPoint() > 0);
    _jinqianText->SetText(GameUtils::FormatValue(game.jinqian));
    _mucaiText->SetText(GameUtils::FormatValue(game.mucai));
    _liangshiText->SetText(GameUtils::FormatValue(game.liangshi));
    _tiekuangText->SetText(GameUtils::FormatValue(game.tiekuang));
    _zuanshiText->SetText(GameUtils::FormatValue(game.hunshi));
    _resourceText->SetText("收获时间 " + Caiji().GetResidueTime());
}

void MapCanvasCtrl::SwitchResource() {
    _resource->SetActive(!_resource->IsActive());
}

// Goes through the event instead of calling HideAchieveRed directly. Init subscribed that method
// to it, and other listeners hear of it too.
void MapCanvasCtrl::ChengjiuClick() {
    Dialogs().AchieveShow();
    Events().Emit(EventText::AchieveRedHide);
}

// The grey colour alone does not stop clicks, so the flag is tested here as well.
void MapCanvasCtrl::ChuansongClick() {
    if (Game().ControlValue(ControlFlags::Teleport)) Dialogs().ChuansongShow();
}

// Goods gathered while the HUD is hidden get no prompts, and none are kept for later; the stocks
// themselves are read by Update.
void MapCanvasCtrl::ShowCaiji(const ResourceConsume& gathered) {
    if (GetNode().IsActiveInHierarchy()) StartRoutine(ShowCaijiPrompts(gathered));
}

// Takes the amounts by value because the routine pauses between prompts and may outlive the object
// that ShowCaiji was given by reference.
Routine MapCanvasCtrl::ShowCaijiPrompts(ResourceConsume gathered) {
    const std::pair<CityResourceItemPrompt*, int> each[] = {{_caijiJinqian, gathered.jinqian},
                                                            {_caijiMucai, gathered.mucai},
                                                            {_caijiLiangshi, gathered.liangshi},
                                                            {_caijiTiekuang, gathered.tiekuang}};
    // Must keep the order of `each`, as both are read with the same index. The third entry is 粮食
    // here, although its nodes in the HUD are named 食物.
    const ResourceType types[] = {ResourceType::金钱, ResourceType::木材, ResourceType::粮食, ResourceType::铁矿};
    for (std::size_t i = 0; i < std::size(each); ++i) {
        // A resource that brought nothing is skipped without a pause. Amounts of 20, 0, 5 and 0
        // show the first prompt at once and the third 0.3 s later.
        if (each[i].second == 0) continue;
        each[i].first->Show(types[i], each[i].second);
        co_await Seconds{0.3f};
    }
}

}  // namespace kelvarin
