/*
 * Runs the city screen: its entries, the resources, the log and the windows that open from it.
 * Init finds the nodes, sets up the windows and registers the listeners; Show then prepares the
 * screen for one city, and Leave clears it again. Update refreshes the resources each frame and
 * feeds the log, which takes lines from a queue one at a time and slides them in from the top.
 * Finished lines go to a pool and are used again. RefreshCityBtn decides which entries are
 * visible, on entering and whenever its event arrives.
 */
#include "city/CityCtrl.h"

#include "city/BuildWindow.h"
#include "city/ChallengeWindow.h"
#include "city/ConvertWindow.h"
#include "city/MarketWindow.h"
#include "city/RebornWindow.h"
#include "city/ShopWindow.h"
#include "city/TansuoWindow.h"
#include "city/TransferWindow.h"
#include "city/ZaizhanWindow.h"
#include "city/ZhaomuWindow.h"
#include "city/forge/DuanzaoWindow.h"
#include "data/cities/CityManager.h"
#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// Both paths end in a slash, because names are appended to them as they are.
constexpr std::string_view entries = "Content/ScrollView/Viewport/Content/";
constexpr std::string_view resourceBox = "Content/MessageBox/Content/Image/TextBox/";
/// Lines shown at most, the one sliding in included.
constexpr std::size_t longestLog = 15;
constexpr float bgFadeTime = 0.3f;

}  // namespace

void LogItem::Awake() {
    _move = false;
    _moveTime = 0;
    // The same half second as CityCtrl's own _showTime, so a line has about finished its slide
    // when the next one may start.
    _showTime = 0.5f;
    _text = &Get<Text>();
    GetNode().Box().SetSize({_defaultWidth, _defaultHeight});
}

void LogItem::Init(std::string_view text) {
    // A line from the pool may have been put away in the middle of its slide, by a leave soon after entering; it
    // starts afresh, or its first slide would begin from where the old one was going.
    _move = false;
    _moveTime = 0;
    _text->SetText(text);
    // A line too long for the log's width, such as a town's story, takes as many rows as it needs.
    _height = std::max(_defaultHeight, _text->NaturalHeight(_defaultWidth));
    GetNode().Box().SetSize({_defaultWidth, _height});
    GetNode().scale = {1, 1};
    // The line starts one height above its final place, and the AddTop that follows takes it down
    // to 0.
    GetNode().position = {0, _height};
}

void LogItem::AddTop(float height) {
    // A slide cut short by the screen's hiding, as a teleport does, ends where it was going.
    if (_move) GetNode().position.y = _targetTop;
    // The slide is computed from this fixed start and not from the last position, so uneven frames
    // do not add up to an error.
    _currentTop = GetNode().position.y;
    _targetTop = _currentTop - height;
    _move = true;
    _moveTime = 0;
}

void LogItem::Update() {
    if (!_move) return;
    if (_moveTime <= _showTime) {
        _moveTime += Time::Delta();
        // The last step usually runs past the end of the slide; the clamp keeps the line from
        // overshooting its target.
        const float t = std::clamp(_moveTime / _showTime, 0.0f, 1.0f);
        GetNode().position = {0, _currentTop + t * (_targetTop - _currentTop)};
    } else {
        _move = false;
        // Reached one frame after the slide has run out; it sets the exact target and ends the
        // movement.
        GetNode().position = {0, _targetTop};
    }
}

Node& CityCtrl::Entry(std::string_view name) const {
    return ViewNode(fmt::format("{}{}", entries, name));
}

void CityCtrl::Init() {
    UICtrl::Init();
    _title = &Get<Text>("Title/Text");
    _bgImage = &Get<Image>("SceneBg/BgImage");
    _logContent = &ViewNode("Log/ScrollView/Viewport/Content");
    _time = &Get<Text>("Content/MessageBox/Content/Time");
    const auto line = [&](std::string_view path) { return &Get<Text>(fmt::format("{}{}", resourceBox, path)); };
    _resourceTitle = line("资源列表");
    _hunshi = line("魂石/Text");
    _jinqian = line("金钱/Text");
    _mucai = line("木材/Text");
    _liangshi = line("食物/Text");
    _tiekuang = line("铁矿/Text");
    _renkou = line("人口/Text");

    _jianzaoBtn = &Entry("建造");
    _zhaomuBtn = &Entry("招募");
    _tansuoBtn = &Entry("探索");
    _shangdianBtn = &Entry("商店");
    _marketBtn = &Entry("市场");
    _fuhuoBtn = &Entry("复活");
    _convertBtn = &Entry("转生");
    _transferBtn = &Entry("转职");
    _challageBtn = &Entry("挑战");
    _duanzaoBtn = &Entry("锻造");
    _zaizhanBtn = &Entry("再战");
    _achieveIcon = &ViewNode("Content/MenuBox/成就/Icon");
    HideAchieveRed();
    // The list's own 传送 entry keeps the template's state; the screen shows and hides the menu box's one.
    _chuansongBtn = &ViewNode("Content/MenuBox/传送");

    // ShowCaiji looks up these four kinds without checking, so each needs its prompt here. The
    // kind 粮食 goes with the node named 食物.
    const std::pair<ResourceType, std::string_view> prompts[] = {{ResourceType::金钱, "金钱/Prompt"},
                                                                 {ResourceType::木材, "木材/Prompt"},
                                                                 {ResourceType::粮食, "食物/Prompt"},
                                                                 {ResourceType::铁矿, "铁矿/Prompt"}};
    for (const auto& [type, path] : prompts) {
        auto& prompt = Get<CityResourceItemPrompt>(fmt::format("{}{}", resourceBox, path));
        prompt.Init();
        resourceItemPrompts[type] = &prompt;
    }

    _buildWindow = &Get<BuildWindow>("Window/BuildWindow");
    _buildWindow->Init();
    _zhaomuWindow = &Get<ZhaomuWindow>("Window/ZhaomuWindow");
    _zhaomuWindow->Init();
    _tansuoWindow = &Get<TansuoWindow>("Window/TansuoWindow");
    _tansuoWindow->Init();
    _shopWindow = &Get<ShopWindow>("Window/ShopWindow");
    _shopWindow->Init();
    _marketWindow = &Get<MarketWindow>("Window/MarketWindow");
    _marketWindow->Init();
    _rebornWindow = &Get<RebornWindow>("Window/RebornWindow");
    _rebornWindow->Init();
    _convertWindow = &Get<ConvertWindow>("Window/ConvertWindow");
    _convertWindow->Init();
    _transferWindow = &Get<TransferWindow>("Window/TransferWindow");
    _transferWindow->Init();
    _challengeWindow = &Get<ChallengeWindow>("Window/ChallengeWindow");
    _challengeWindow->Init();
    _duanzaoWindow = &Get<DuanzaoWindow>("Window/DuanzaoWindow");
    _duanzaoWindow->Init();
    _zaizhanWindow = &Get<ZaizhanWindow>("Window/ZaizhanWindow");
    _zaizhanWindow->Init();

    _logPrefab = &Resources::Get().LoadTemplate("Prefabs/UI/City/LogItem");
    _logList.clear();
    _logPools.clear();
    _logQueue.clear();
    // How long the log waits before the next line; it should stay in step with the slide time in
    // LogItem.
    _showTime = 0.5f;
    _showing = false;

    // The screen stays hidden until Show, and until then AddLog drops what it is given.
    GetNode().SetActive(false);
    for (Node* entry : {_jianzaoBtn, _zhaomuBtn, _tansuoBtn, _fuhuoBtn, _shangdianBtn, _marketBtn})
        entry->SetActive(false);
    BindButtons();

    EventManager& events = Events();
    events.AddListener(EventText::CityLog, {this, &CityCtrl::AddLog});
    events.AddListener(EventText::RefreshCityBtn, {this, &CityCtrl::RefreshCityBtn});
    events.AddListener(EventText::CaijiResource, {this, &CityCtrl::ShowCaiji});
    events.AddListener(EventText::CaijiResourceFail, {this, &CityCtrl::CaijiFail});
    events.AddListener(EventText::AchieveRedShow, {this, &CityCtrl::ShowAchieveRed});
    events.AddListener(EventText::AchieveRedHide, {this, &CityCtrl::HideAchieveRed});
}

// Connects each button with its action. Handlers that need the city read _cityId at the click, so
// they are bound once and serve every city.
void CityCtrl::BindButtons() {
    // For "建造" this listens to "Content/ScrollView/Viewport/Content/建造/Button".
    const auto bind = [&](std::string_view name, std::function<void()> action) {
        AddButtonListener(fmt::format("{}{}/Button", entries, name), std::move(action));
    };
    bind("建造", [this] { _buildWindow->Show(_cityId); });
    bind("招募", [this] { _zhaomuWindow->Show(_cityId); });
    bind("探索", [this] { TansuoClick(); });
    bind("商店", [this] { _shopWindow->Show(_cityId); });
    bind("市场", [this] { _marketWindow->Show(); });
    bind("复活", [this] { _rebornWindow->Show(_cityId); });
    bind("仓库", [] { Dialogs().ShowBeibao(); });
    bind("整备", [] { Dialogs().ShowArmy(); });
    bind("离开", &CityCtrl::LeaveCity);
    // This entry can be visible before the feature is unlocked; the click then names the building
    // that unlocks it instead of opening the window. 转职 and 传送 in this list work the same way.
    bind("转生", [this] {
        if (!Cities().AbleConvert())
            return Dialogs().Dialog("转生功能尚未开启\n\n可建造 <color=#A62A2A>转生宫殿</color> 解锁转生功能");
        _convertWindow->Show();
    });
    bind("转职", [this] {
        if (!Cities().AbleTransfer())
            return Dialogs().Dialog("转职功能尚未开启\n\n可建造 <color=#A62A2A>工会分部</color> 解锁转职功能");
        _transferWindow->Show();
    });
    bind("挑战", [this] { ChallengeClick(); });
    bind("锻造", [this] { _duanzaoWindow->Show(); });
    bind("传送", [] {
        if (!Cities().AbleChuansong())
            return Dialogs().Dialog("传送功能尚未开启\n\n可建造 <color=#A62A2A>传送魔法阵</color> 解锁传送功能");
        Dialogs().Transmit();
    });
    bind("木桩", [] { Events().Emit(EventText::Muzhuang); });
    bind("再战", [this] { ZaizhanClick(); });

    AddButtonListener("Content/MenuBox/礼物", [] { Dialogs().GiftShow(); });
    // The red mark is cleared through the event, which this screen hears itself, so other
    // listeners learn of it too.
    AddButtonListener("Content/MenuBox/成就", [] {
        Dialogs().AchieveShow();
        Events().Emit(EventText::AchieveRedHide);
    });
    AddButtonListener("Content/MenuBox/兑换", [] { Dialogs().DuihuanShow(); });
    // RefreshCityBtn shows this button by the city's own flag, so the click checks the control
    // flag as well and does nothing while that is off.
    AddButtonListener("Content/MenuBox/传送", [] {
        if (Game().ControlValue(ControlFlags::Teleport)) Dialogs().ChuansongShow();
    });
    AddButtonListener("Content/MenuBox/离开", &CityCtrl::LeaveCity);
    // A tap on the background counts as leaving.
    AddButtonListener("SceneBg/BgImage", &CityCtrl::LeaveCity);
}

// Only announces the wish to leave. Hiding the screen and clearing the log is done by Leave.
void CityCtrl::LeaveCity() {
    Events().Emit(EventText::LeaveCity);
}

// Prepares everything for the city before the screen becomes visible, then writes the first log
// lines. The city's id must be stored first, because RefreshCityBtn reads it.
void CityCtrl::Show(int cityId, bool /*firstEnter*/) {
    _cityId = cityId;
    const CityData& city = Cities().cityDatas[cityId];
    _title->SetText(city.cityName);
    for (Node* entry : {_jianzaoBtn, _zhaomuBtn, _tansuoBtn, _fuhuoBtn, _shangdianBtn, _marketBtn})
        entry->SetActive(false);
    RefreshCityBtn();
    RefreshResources();
    // Starts the background's fade again, which Update carries on.
    _bgImageAnimationTime = 0;
    // RefreshCityBtn has just set the same button by the city's flag; coming later, this line
    // decides on entering.
    _chuansongBtn->SetActive(Game().ControlValue(ControlFlags::Teleport));
    UICtrl::Show();

    // Entering city 1 turns the teleport flag on, after the button above was set by the flag's
    // earlier value.
    if (cityId == 1) Game().SetControlValue(ControlFlags::Teleport, true);
    // These lines must follow UICtrl::Show, since AddLog ignores lines while the screen is
    // inactive.
    AddLog("进入 " + city.cityName);
    if (!city.cityDesc.empty()) AddLog(city.cityName + ": " + city.cityDesc);
}

// Most entries need the city's flag, and some also need something to offer: recruiting, for one,
// stays hidden while there is nobody to recruit. It works on the city last shown, so it is also
// right for events that arrive while a window is open.
void CityCtrl::RefreshCityBtn() {
    const CityBtnContainer& flags = Cities().cityDatas[_cityId].cityBtnContainer;
    const CityManager& cities = Cities();
    const GameManager& game = Game();
    _jianzaoBtn->SetActive(flags.buildBtn);
    _zhaomuBtn->SetActive(flags.zhaomuBtn && cities.HasZhaomuRoleId());
    _tansuoBtn->SetActive(flags.tansuoBtn && cities.HasTansuo(_cityId));
    _shangdianBtn->SetActive(flags.shangdianBtn && game.shopLevel > 0);
    // The market goes by a finished building and not by the city's flags, so once that stands it
    // appears in every city.
    _marketBtn->SetActive(game.IsBuilt(104));
    _fuhuoBtn->SetActive(flags.fuhuoBtn);
    _convertBtn->SetActive(flags.convertBtn);
    _transferBtn->SetActive(flags.transferBtn);
    _challageBtn->SetActive(flags.challengeBtn && cities.HasChallenge(_cityId));
    _duanzaoBtn->SetActive(flags.duanzaoBtn && cities.AbleDuanzao());
    _chuansongBtn->SetActive(flags.chuansongBtn);
    // This entry ignores the city's flags too and depends on whether any boss can be fought again.
    _zaizhanBtn->SetActive(!cities.BossChallangeIds().empty());
}

void CityCtrl::RefreshResources() {
    const GameManager& game = Game();
    _resourceTitle->SetText("团队资源");
    _hunshi->SetText(fmt::format("{}：{}", Param::Hunshi, GameUtils::FormatValue(game.hunshi)));
    _jinqian->SetText("金钱：" + GameUtils::FormatValue(game.jinqian));
    _mucai->SetText("木材：" + GameUtils::FormatValue(game.mucai));
    _liangshi->SetText("食物：" + GameUtils::FormatValue(game.liangshi));
    _tiekuang->SetText("铁矿：" + GameUtils::FormatValue(game.tiekuang));
    _renkou->SetText(fmt::format("人口：{} / {}", game.GetExistingRenkou(), game.renkou));
}

void CityCtrl::Update() {
    // The amounts are read anew each frame, so whatever changes them need not tell this screen.
    RefreshResources();
    ShowLog();
    _time->SetText(Caiji().GetResidueTime());
    // The background fades in from transparent: 0.15 seconds after entering, its alpha is about
    // one half.
    if (_bgImageAnimationTime <= bgFadeTime) {
        _bgImageAnimationTime += Time::Delta();
        _bgImage->color = Color::white.WithAlpha(_bgImageAnimationTime / bgFadeTime);
    }
}

void CityCtrl::AddLog(std::string_view log) {
    if (GetNode().IsActive()) _logQueue.emplace_back(log);
}

// Starts at most one line at a time. While a slide is running the rest waits in the queue, so
// several messages at once come in one after another instead of on top of each other.
void CityCtrl::ShowLog() {
    if (_showing || _logQueue.empty()) return;
    LogItem* line = nullptr;
    // A line that was put away is used before a new one is made, which keeps the number of nodes
    // near the length of the log.
    if (!_logPools.empty()) {
        line = _logPools.front();
        _logPools.pop_front();
    } else {
        line = &_logPrefab->Instantiate(*_logContent).Get<LogItem>();
    }
    line->GetNode().SetSiblingIndex(0);
    line->GetNode().SetActive(true);
    // Init writes to the text that Awake looks up, so the line must be awake by now. It also sets
    // the height that Showing reads.
    line->Init(_logQueue.front());
    _logQueue.pop_front();
    // Showing takes the newest line from the back of the list, so the line is added before the
    // routine starts.
    _logList.push_back(line);
    StartRoutine(Showing());
}

// Slides the whole log down by the height of the newest line, waits for the slide and then puts
// surplus lines away. While it runs, _showing holds back the next line.
Routine CityCtrl::Showing() {
    _showing = true;
    const float height = _logList.back()->Height();
    // The newest line is in the list as well, so it slides in together with the older ones.
    for (LogItem* line : _logList) line->AddTop(height);
    for (float elapsed = 0; elapsed < _showTime; elapsed += Time::Delta()) co_await NextFrame{};
    _showing = false;
    // A slide that the screen's hiding cut short recycled nothing, so there may be more than one line to put away.
    while (_logList.size() >= longestLog) {
        LogItem* oldest = _logList.front();
        // The front is the oldest line. When the fifteenth has slid in, one goes and fourteen
        // remain, so the next brings the log back to fifteen and not beyond.
        _logList.pop_front();
        oldest->GetNode().SetActive(false);
        _logPools.push_back(oldest);
    }
}

// Shows what was gathered beside each resource. Gathering that is reported while the screen is
// hidden shows nothing, and it is not made up for on the next visit.
void CityCtrl::ShowCaiji(const ResourceConsume& gathered) {
    if (!GetNode().IsActive()) return;
    resourceItemPrompts[ResourceType::金钱]->Show(ResourceType::金钱, gathered.jinqian);
    resourceItemPrompts[ResourceType::木材]->Show(ResourceType::木材, gathered.mucai);
    resourceItemPrompts[ResourceType::粮食]->Show(ResourceType::粮食, gathered.liangshi);
    resourceItemPrompts[ResourceType::铁矿]->Show(ResourceType::铁矿, gathered.tiekuang);
}

void CityCtrl::CaijiFail() {
    // Goes through the log, so it too is dropped while the screen is hidden.
    AddLog("采集消耗资源不足，无法采集更多资源！！！");
}

void CityCtrl::AllWindowHide() {
    _buildWindow->Hide();
    _zhaomuWindow->Hide();
    _tansuoWindow->Hide();
    _shopWindow->Hide();
    _marketWindow->Hide();
    _rebornWindow->Hide();
    _convertWindow->Hide();
    _transferWindow->Hide();
    _challengeWindow->Hide();
}

// Leaves the screen ready for the next city: windows and prompts are closed, waiting messages are
// dropped and the visible lines return to the pool.
void CityCtrl::Leave() {
    UICtrl::Hide();
    AllWindowHide();
    for (auto& [type, prompt] : resourceItemPrompts) prompt->Hide();
    // Lines still waiting belong to this visit; kept, they would appear in the next city's log.
    _logQueue.clear();
    for (LogItem* line : _logList) {
        line->GetNode().SetActive(false);
        // A line may return to the pool in the middle of its slide, which is why LogItem::Init
        // resets the movement.
        _logPools.push_back(line);
    }
    _logList.clear();
}

void CityCtrl::ChallengeClick() {
    _challengeWindow->Show(_cityId);
}

void CityCtrl::TansuoClick() {
    _tansuoWindow->Show(_cityId);
}

void CityCtrl::ZaizhanClick() {
    _zaizhanWindow->Show();
}

}  // namespace kelvarin
