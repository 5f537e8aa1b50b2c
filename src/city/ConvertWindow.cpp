/*
 * Shows one race at a time as a choice for rebirth, with its picture, text and price redrawn from
 * the race data and from what the player holds. `_raceType` is the state the methods share: Show
 * and the arrows set it and then call RefreshWindow, and ConvertClick reads it. A tap on the
 * convert button passes a shortage check and a confirmation before Convert has the game carry out
 * the rebirth. Init must run first, since the other methods use the pointers it fetches.
 */
#include "city/ConvertWindow.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// "<color=red>3</color> / 5": what the player holds against what is asked, red while it falls short.
std::string OwnedText(int owned, int needed) {
    // Holding exactly the price is enough: 5 of 5 gives a green 5, 4 of 5 a red 4.
    return fmt::format("<color={}>{}</color> / {}", owned < needed ? "red" : "green", owned, needed);
}

}  // namespace

void ConvertItem::Init() {
    _itemBg = &Get<Image>("Item");
    _itemImage = &Get<Image>("Item/ItemImage");
    _itemText = &Get<Text>("Text");
    Get<Button>("Item").onClick.Add([this] { ItemShow(); });
    Hide();
}

void ConvertItem::Show(const ItemContainer& itemContainer) {
    // The cell keeps its own copy because the tap handler, bound once in Init, reads the item from
    // here; after a refill it tells of the new item.
    _itemContainer = itemContainer;
    _itemBg->SetSprite(Items().ItemLevelSprite(itemContainer.itemId));
    _itemImage->SetSprite(Items().ItemUISprite(itemContainer.itemId));
    _itemText->SetText(OwnedText(Game().ItemCount(itemContainer.itemId), itemContainer.count));
    GetNode().SetActive(true);
}

void ConvertItem::ItemShow() const {
    Dialogs().ItemDialog(_itemContainer.itemId, false, false);
}

void ConvertWindow::Init() {
    UICtrl::Init();
    _convertItems.Bind(ViewNode("Content/Consume"), "Prefabs/UI/Pendant/ConvertItem");
    _roleImage = &Get<Image>("Content/RaceImage");
    _roleName = &Get<Text>("Content/RaceName");
    _roleDesc = &Get<Text>("Content/RaceDesc");
    _hunshiItem = &ViewNode("Content/Consume/HunshiItem");
    _hunshiText = &Get<Text>("Content/Consume/HunshiItem/Text");
    _free = &ViewNode("Content/Free");
    AddButtonListener("Content/Icon", &ConvertWindow::IconClick);
    AddButtonListener("Content/ConvertBtn", &ConvertWindow::ConvertClick);
    AddButtonListener("Content/ArrowLeft", &ConvertWindow::ArrowLeft);
    AddButtonListener("Content/ArrowRight", &ConvertWindow::ArrowRight);
    BindCloseButtons();
    Hide();
}

void ConvertWindow::Show() {
    // Each opening starts from the default race, not from where the arrows last stood.
    _raceType = Races().DefaultRaceType();
    RefreshWindow();
    UICtrl::Show();
}

void ConvertWindow::RefreshWindow() {
    const RaceData& race = Races().RaceData(_raceType);
    _roleImage->SetSprite(Races().GetRaceSprite(_raceType));
    _roleName->SetText(race.raceName);
    _roleDesc->SetText(race.raceDesc);

    _convertItems.Fill(race.itemContainers, &ConvertItem::Show);
    // The cells of the items come first, in the order of the price, and the soul stones last.
    for (std::size_t i = 0; i < race.itemContainers.size(); ++i) _convertItems[i].GetNode().SetSiblingIndex(i);
    _hunshiItem->SetActive(race.hunshiCount > 0);
    if (race.hunshiCount > 0) _hunshiText->SetText(OwnedText(Game().hunshi, race.hunshiCount));
    // The note needs both parts of the price to be absent: no items, but 3 soul stones, still
    // leaves it hidden.
    _free->SetActive(race.itemContainers.empty() && race.hunshiCount <= 0);
}

void ConvertWindow::ArrowLeft() {
    _raceType = Races().PreRaceType(_raceType);
    RefreshWindow();
}

void ConvertWindow::ArrowRight() {
    _raceType = Races().NextRaceType(_raceType);
    RefreshWindow();
}

void ConvertWindow::IconClick() {
    Dialogs().Dialog("转生后自动转职成该种族的默认职业");
}

void ConvertWindow::ConvertClick() {
    const RaceData& race = Races().RaceData(_raceType);
    // An empty string means that the price can be met; otherwise it is the reason to show, and no
    // confirmation opens.
    if (const std::string shortage = Game().ConvertShortage(_raceType); !shortage.empty())
        return Dialogs().Dialog(shortage);
    // The race is captured by value, so the answer carries the race that was asked about even if
    // `_raceType` has changed since. The window is tested before it is used.
    Dialogs().Confirm(
        "是否转生为" + GameUtils::Highlight(race.raceName) + "?\n\n(转生后职业将改变为该种族的基础职业)",
        [window = Ref<ConvertWindow>(this), raceType = _raceType](int) {
            if (window) window->Convert(raceType);
        },
        0);
}

void ConvertWindow::Convert(RaceType raceType) {
    // An answer counts for the race that it was asked about, once: after a rebirth the window shows the next race.
    if (raceType != _raceType || !Game().Convert(raceType).empty()) return;
    Dialogs().Dialog("转生" + GameUtils::Highlight(Races().RaceName(raceType)) + "成功");
    // Show picks the default race again and redraws the price against what is left after paying.
    Show();
}

}  // namespace kelvarin
