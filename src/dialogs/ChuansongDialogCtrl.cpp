/*
 * Lists the cities of one world at a time and sends out the player's choice. Show picks the tab
 * from the hero's present world, and ShowWorld marks it and fills the pooled rows. A tapped row
 * checks that its world can be opened, then emits Chuangsong with the city id. The dialog hears
 * that event too and hides itself, provided that AddListener has run.
 */
#include "dialogs/ChuansongDialogCtrl.h"

#include "data/cities/CityManager.h"
#include "data/cities/MapManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "dialogs/TransmitDialogCtrl.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

// These names serve twice: Show compares them with the hero's map name, and GetCityList looks up
// cities by them. They have to match the game data exactly.
constexpr std::string_view shenmo = "神魔界";
constexpr std::string_view mori = "末日界";
constexpr std::string_view wulin = "武林界";

}  // namespace

void CityItem::Init() {
    _text = &Get<Text>("Text");
    _here = &At("Here");
    Get<Button>().onClick.Add([this] { CityItemClick(); });
    Hide();
}

void CityItem::Show(int cityId) {
    _cityId = cityId;
    _text->SetText(Cities().GetCityName(cityId));
    _here->SetActive(Game().CityId() == cityId);
    GetNode().SetActive(true);
}

void CityItem::CityItemClick() const {
    // A world without its map yet would leave the hero nowhere.
    const std::string world(Cities().CityToArea(_cityId));
    if (!Maps().AbleOpen(world)) return Dialogs().Dialog(TransmitItem::NotOpenText(world));
    // The row only announces the city; it neither moves the hero nor closes the dialog itself.
    Events().Emit(EventText::Chuangsong, _cityId);
}

void ChuansongDialogCtrl::Init() {
    UICtrl::Init();
    _cityItems.Bind(ViewNode("Content/Content"), "Prefabs/UI/Pendant/CityItem");
    _empty = &ViewNode("Content/Empty");
    _shenmoNav = &Get<AchieveNav>("Content/Nav1");
    _moriNav = &Get<AchieveNav>("Content/Nav2");
    _wulinNav = &Get<AchieveNav>("Content/Nav3");
    for (AchieveNav* nav : {_shenmoNav, _moriNav, _wulinNav}) nav->Init();
    SelectTab({_shenmoNav, _moriNav, _wulinNav}, nullptr);
    BindCloseButtons();
    AddButtonListener("Content/Nav1", &ChuansongDialogCtrl::ClickShenmo);
    AddButtonListener("Content/Nav2", &ChuansongDialogCtrl::ClickMori);
    AddButtonListener("Content/Nav3", &ChuansongDialogCtrl::ClickWulin);
    Hide();
}

void ChuansongDialogCtrl::AddListener() {
    Events().AddListener(EventText::Chuangsong, {this, &ChuansongDialogCtrl::Chuansong});
}

// In a world other than these three no tab is clicked, and the dialog opens with the tab and list
// it had before.
void ChuansongDialogCtrl::Show() {
    const std::string& world = Game().MapName();
    if (world == shenmo) ClickShenmo();
    if (world == mori) ClickMori();
    if (world == wulin) ClickWulin();
    UICtrl::Show();
}

void ChuansongDialogCtrl::ClickShenmo() {
    ShowWorld(*_shenmoNav, shenmo);
}

void ChuansongDialogCtrl::ClickMori() {
    ShowWorld(*_moriNav, mori);
}

void ChuansongDialogCtrl::ClickWulin() {
    ShowWorld(*_wulinNav, wulin);
}

void ChuansongDialogCtrl::ShowWorld(AchieveNav& nav, std::string_view world) {
    SelectTab({_shenmoNav, _moriNav, _wulinNav}, &nav);
    const auto cities = Cities().GetCityList(world);
    // The list holds pointers to city data, while a row wants just the id, so a small lambda
    // stands between them.
    _cityItems.Fill(cities, [](CityItem& row, const CityData* city) { row.Show(city->cityId); });
    _empty->SetActive(cities.empty());
}

}  // namespace kelvarin
