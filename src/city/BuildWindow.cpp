/*
 * Lists the buildings that can be built and those that stand, and builds one on request. Both tabs
 * fill the same pool of rows, so a row may show a buildable building now and a finished one later.
 * A tap on a row's button emits Build with the building's id; the window hears it, asks the game
 * to build and then refills the list.
 */
#include "city/BuildWindow.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

void BuildItem::Init() {
    _title = &Get<Text>("Title");
    _desc = &Get<Text>("Desc");
    _jinqian = &At("Resources/金钱");
    _mucai = &At("Resources/木材");
    _jinqianText = &Get<Text>("Resources/金钱/Text");
    _mucaiText = &Get<Text>("Resources/木材/Text");
    _buildBtn = &At("BuildBtn");
    _resources = &At("Resources");
    // The handler is bound once and reads the row's fields at the time of the tap, so it follows
    // whatever building the row shows by then.
    Get<Button>("BuildBtn").onClick.Add([this] { BuildClick(); });
    Hide();
}

void BuildItem::Show(int cityId, int buildItemId) {
    _ableBuild = true;
    _cityId = cityId;
    _buildItemId = buildItemId;
    _buildBtn->SetActive(true);
    _resources->SetActive(true);
    // Rows are reused, so the costs of the previous building must go before those that apply are
    // switched on. A building that costs only wood would otherwise still show money.
    _jinqian->SetActive(false);
    _mucai->SetActive(false);
    const BuildItemData& building = Cities().buildItemDatas[buildItemId];
    if (building.consumeJinqian > 0) {
        _jinqian->SetActive(true);
        _jinqianText->SetText(Cities().GetConsumeResourceText(cityId, buildItemId, ResourceType::金钱));
    }
    if (building.consumeMucai > 0) {
        _mucai->SetActive(true);
        _mucaiText->SetText(Cities().GetConsumeResourceText(cityId, buildItemId, ResourceType::木材));
    }
    ShowTexts();
}

void BuildItem::ShowBuilt(int cityId, int buildItemId) {
    _ableBuild = false;
    _cityId = cityId;
    _buildItemId = buildItemId;
    _buildBtn->SetActive(false);
    // This hides both costs at once, since they lie under Resources; Show sets each of them again.
    _resources->SetActive(false);
    ShowTexts();
}

void BuildItem::ShowTexts() {
    // Reads _buildItemId, so both callers store it before they come here.
    const BuildItemData& building = Cities().buildItemDatas[_buildItemId];
    _title->SetText(building.buildItemName);
    _desc->SetText(building.buildItemDesc);
    GetNode().SetActive(true);
}

void BuildItem::BuildClick() const {
    if (_ableBuild) Events().Emit(EventText::Build, _buildItemId);
}

void BuildWindow::Init() {
    _buildItems.Bind(At("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Build/BuildItem");
    _buildFlag = &Get<Flag>("Content/FlagBox/Flag1");
    _builtFlag = &Get<Flag>("Content/FlagBox/Flag2");
    _buildFlag->Init();
    _builtFlag->Init();
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Get<Button>("Content/FlagBox/Flag1").onClick.Add([this] { ShowBuildList(); });
    Get<Button>("Content/FlagBox/Flag2").onClick.Add([this] { ShowBuiltList(); });
    Events().AddListener(EventText::Build, {this, &BuildWindow::Build});
    Hide();
}

void BuildWindow::Show(int cityId) {
    // Must be set before the list is filled, because each row receives the city from this field.
    _cityId = cityId;
    ShowBuildList();
    GetNode().SetActive(true);
}

void BuildWindow::FlagShow(int flag) {
    SelectTab({_buildFlag, _builtFlag}, flag == 1 ? _buildFlag : flag == 2 ? _builtFlag : nullptr);
}

void BuildWindow::ShowBuildList() {
    FlagShow(1);
    _buildItems.Fill(Cities().GetBuildList(), [this](BuildItem& row, int id) { row.Show(_cityId, id); });
}

void BuildWindow::ShowBuiltList() {
    FlagShow(2);
    _buildItems.Fill(Game().builts, [this](BuildItem& row, int id) { row.ShowBuilt(_cityId, id); });
}

void BuildWindow::Build(int buildItemId) {
    // A second tap that arrives before the list is refreshed builds nothing twice.
    if (Game().IsBuilt(buildItemId)) return;
    // Game().Build answers with the reason for a refusal, and an empty answer means that the
    // building now stands. After a refusal the list stays as it is.
    if (const std::string refused = Game().Build(buildItemId); !refused.empty()) return Dialogs().Prompt(refused);
    Dialogs().BuildPrompt(_cityId, buildItemId);
    // A new building can open an entry of the city screen, as the market's does, so the buttons
    // are checked again.
    Events().Emit(EventText::RefreshCityBtn);
    ShowBuildList();
}

}  // namespace kelvarin
