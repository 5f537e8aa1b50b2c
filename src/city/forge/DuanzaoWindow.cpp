/*
 * Runs the forge window: it finds the panels and buttons, switches between four tabs, and lends
 * the tabs one shared picker. A tab change sets duanzaoType and calls RefreshWindow, which hides
 * every panel and then shows the one that belongs to that type. A tab opens the picker through one
 * of the ItemShow methods; ShowPicker lists the entries and hands the chosen id to a Select
 * method, which passes it on to the panel or window that asked. Init has to run first, since the
 * other methods use the pointers it fills.
 */
#include "city/forge/DuanzaoWindow.h"

#include "city/forge/Hecheng.h"
#include "city/forge/PiecePanels.h"
#include "city/forge/Xiangqian.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "widgets/ItemItem.h"
#include "widgets/Tabs.h"

namespace kelvarin {

namespace {

constexpr std::string_view noPiece = "没有可选的装备：探索、挑战和商店都能获得；英雄穿着的，勾选上方的开关即可列出";
constexpr std::string_view noGem = "仓库里没有宝石：探索、挑战和合成都能获得";

}  // namespace

void PieceTab::BindPiece(DuanzaoWindow& duanzaoWindow, std::string_view piece, void (DuanzaoWindow::*picker)()) {
    _duanzaoWindow = &duanzaoWindow;
    _itemBg = &Get<Image>(fmt::format("{}/Item", piece));
    _itemImage = &Get<Image>(fmt::format("{}/Item/Image", piece));
    _name = &Get<Text>("Name");
    // The picker is a member pointer called on the window, so each tab names its own picker while
    // the binding stays the same for all.
    Get<Button>("SelectBtn").onClick.Add([this, picker] { std::invoke(picker, _duanzaoWindow); });
    Get<Button>(piece).onClick.Add([this] {
        if (_equipId > 0) Dialogs().OnlyEquipItemDialog(_equipId, false, false);
    });
}

// The id is cleared before Refresh, so the panel is drawn empty before it becomes visible. Leaving
// a tab and coming back therefore loses the choice.
void PieceTab::Show() {
    _equipId = 0;
    Refresh();
    DuanzaoPanel::Show();
}

// Closes the picker as well, so the window's Select methods for pieces need not do it.
void PieceTab::SelectEquip(int equipId) {
    _equipId = equipId;
    Refresh();
    _duanzaoWindow->ItemWindowHide();
}

// Looks the id up afresh at each call instead of keeping a pointer between calls. The returned
// pointer leads into equipItems and holds only while that entry stays there, so use it at once.
const EquipItem* PieceTab::ShowPiece() {
    const auto found = Items().equipItems.find(_equipId);
    const EquipItem* piece = found == Items().equipItems.end() ? nullptr : &found->second;
    for (Node* part : {&_itemBg->GetNode(), &_itemImage->GetNode(), &_name->GetNode()}) part->SetActive(piece);
    if (!piece) return nullptr;
    _itemBg->SetSprite(Items().EquipLevelSprite(_equipId));
    _itemImage->SetSprite(Items().EquipItemUISprite(_equipId));
    _name->SetText(PieceName(*piece));
    return piece;
}

std::string PieceTab::PieceName(const EquipItem& piece) const {
    return Items().ItemName(piece.itemId) + Items().QianghuaText(piece);
}

void DuanzaoWindow::Init() {
    UICtrl::Init();
    _title = &Get<Text>("Content/Title/Text");
    _qianghua = &Get<Qianghua>("Content/Qianghua");
    _dakong = &Get<Dakong>("Content/Dakong");
    _xiangqian = &Get<Xiangqian>("Content/Xiangqian");
    _hecheng = &Get<Hecheng>("Content/Hecheng");
    _zaichu = &Get<Zaichu>("Content/Zaichu");
    for (DuanzaoPanel* panel : std::initializer_list<DuanzaoPanel*>{_qianghua, _dakong, _xiangqian, _hecheng, _zaichu})
        panel->Init(*this);

    _qianghuaBtn = &Get<BeibaoItem>("Content/Nav/QianghuaBtn");
    _dakongBtn = &Get<BeibaoItem>("Content/Nav/DakongBtn");
    _xiangqianBtn = &Get<BeibaoItem>("Content/Nav/XiangqianBtn");
    _hechengBtn = &Get<BeibaoItem>("Content/Nav/HechengBtn");
    _xiangqianWindow = &Get<XiangqianWindow>("Window/XiangqianWindow");
    _xiangqianWindow->Init(*this);
    _zaichuWindow = &Get<ZaichuWindow>("Window/ZaichuWindow");
    _zaichuWindow->Init();
    _showBodyEquip = &Get<Toggle>("Content/ShowBodyEquip/Toggle");

    _qianghuaBtn->Init([this] { QianghuaShow(); });
    _dakongBtn->Init([this] { DakongShow(); });
    // The 镶嵌 button goes through ZaichuShow, which selects DuanzaoType::Xiangqian, just as
    // XiangqianShow does.
    _xiangqianBtn->Init([this] { ZaichuShow(); });
    _hechengBtn->Init([this] { HechengShow(); });

    _itemWindow = &At("ItemWindow");
    _itemContent = &At("ItemWindow/Content/ScrollView/Viewport/Content");
    _itemTitle = &Get<Text>("ItemWindow/Content/Title/Text");
    _itemNone = &Get<Text>("ItemWindow/Content/None");

    BindCloseButtons();
    AddButtonListener("Content/ArrowLeft", &DuanzaoWindow::ArrowLeft);
    AddButtonListener("Content/ArrowRight", &DuanzaoWindow::ArrowRight);
    kelvarin::BindCloseButtons(*_itemWindow, [this] { ItemWindowHide(); });
    _showBodyEquip->onValueChanged.Add([this](bool on) { ToggleClick(on); });

    duanzaoType = DuanzaoType::Qianghua;
    ItemWindowHide();
    Hide();
}

void DuanzaoWindow::Show() {
    duanzaoType = DuanzaoType::Qianghua;
    _showBodyEquip->SetOn(false);
    // Written here too, so that the reset does not depend on SetOn calling the listener.
    Game().showBodyEquip = false;
    RefreshWindow();
    UICtrl::Show();
}

void DuanzaoWindow::RefreshWindow() {
    HideAllWindows();
    HideAllNav();
    // The rows stand in the order of DuanzaoType, because the type's number is used as the index:
    // Hecheng is 3 and picks the fourth row. A new tab needs its row at the matching place. The
    // third row pairs the 镶嵌 button with the _zaichu panel, not with _xiangqian.
    const struct {
        std::string_view title;
        BeibaoItem* tab;
        DuanzaoPanel* panel;
    } pages[] = {{"强 化", _qianghuaBtn, _qianghua},
                 {"打 孔", _dakongBtn, _dakong},
                 {"镶 嵌", _xiangqianBtn, _zaichu},
                 {"合 成", _hechengBtn, _hecheng}};
    const std::size_t page = Index(duanzaoType);
    // DuanzaoType::Zaichu is 4 and has no row, so it ends here with all panels hidden and no tab
    // selected.
    if (page >= std::size(pages)) return;
    _title->SetText(pages[page].title);
    pages[page].tab->Selected();
    pages[page].panel->Show();
}

void DuanzaoWindow::HideAllWindows() {
    for (DuanzaoPanel* panel : std::initializer_list<DuanzaoPanel*>{_qianghua, _dakong, _xiangqian, _hecheng, _zaichu})
        panel->Hide();
}

void DuanzaoWindow::HideAllNav() {
    for (BeibaoItem* tab : {_qianghuaBtn, _dakongBtn, _xiangqianBtn, _hechengBtn}) tab->UnSelected();
}

void DuanzaoWindow::ShowTab(DuanzaoType type) {
    duanzaoType = type;
    RefreshWindow();
}

void DuanzaoWindow::ArrowRight() {
    // Wraps past the last tab: from Hecheng, (3 + 1) % 4 gives 0, which is Qianghua.
    duanzaoType = static_cast<DuanzaoType>((Index(duanzaoType) + 1) % 4);
    RefreshWindow();
}

void DuanzaoWindow::ArrowLeft() {
    // Adding 3 is one step back modulo 4 without going below zero: from Qianghua, (0 + 3) % 4
    // gives 3, which is Hecheng.
    duanzaoType = static_cast<DuanzaoType>((Index(duanzaoType) + 3) % 4);
    RefreshWindow();
}

// Only stores the flag. EquipList reads it when a picker opens, so a list that is already open
// keeps its entries.
void DuanzaoWindow::ToggleClick(bool on) {
    Game().showBodyEquip = on;
}

std::vector<ItemCollection> DuanzaoWindow::EquipList() const {
    return Game().GetEquipList(Game().showBodyEquip);
}

void DuanzaoWindow::QianghuaItemShow() {
    ShowPicker("强化装备", noPiece, EquipList(), &DuanzaoWindow::SelectQianghuaEquip);
}

void DuanzaoWindow::DakongItemShow() {
    ShowPicker("装备打孔", noPiece, EquipList(), &DuanzaoWindow::SelectDakongEquip);
}

void DuanzaoWindow::ZaichuItemShow() {
    ShowPicker("摘除宝石", noPiece, EquipList(), &DuanzaoWindow::SelectZaichuEquip);
}

// Unlike the piece pickers, this one lists gems, and its choice goes to the inlay window instead
// of a tab.
void DuanzaoWindow::XiangqianItemShow() {
    ShowPicker("镶嵌宝石", noGem, Game().GetXiangqianBaoshiList(), &DuanzaoWindow::SelectXiangqianItem);
}

void DuanzaoWindow::XiangqianEquipShow() {
    ShowPicker("镶嵌装备", noPiece, EquipList(), &DuanzaoWindow::SelectXiangqianEquip);
}

void DuanzaoWindow::ShowPicker(std::string_view title, std::string_view none, std::vector<ItemCollection> entries,
                               void (DuanzaoWindow::*result)(int)) {
    _itemWindow->SetActive(true);
    _itemTitle->SetText(title);
    _itemNone->SetText(none);
    // Has to come before the entries are moved into fill below, after which the parameter no
    // longer holds the list.
    _itemNone->GetNode().SetActive(entries.empty());
    // The lambda owns the entries and captures no reference to a local, so it can run again after
    // ShowPicker has returned. A later run lists the entries as they were when the picker opened.
    const auto fill = [this, entries = std::move(entries), result] {
        const SelectItemCallBack choose = [this, result](int id) { std::invoke(result, this, id); };
        ItemCells().Fill(*_itemContent, PickerCells(static_cast<int>(entries.size())), entries, choose);
    };
    fill();
    ItemCells().Lend(*_itemContent, fill);
}

void DuanzaoWindow::ItemWindowHide() {
    _itemWindow->SetActive(false);
}

void DuanzaoWindow::SelectQianghuaEquip(int equipId) {
    _qianghua->SelectEquip(equipId);
}

void DuanzaoWindow::SelectDakongEquip(int equipId) {
    _dakong->SelectEquip(equipId);
}

void DuanzaoWindow::SelectZaichuEquip(int equipId) {
    _zaichu->SelectEquip(equipId);
}

void DuanzaoWindow::SelectXiangqianEquip(int equipId) {
    _xiangqian->SelectEquip(equipId);
}

// Closes the picker itself, since SetXiangqianItemId leaves it open.
void DuanzaoWindow::SelectXiangqianItem(int itemId) {
    _xiangqianWindow->SetXiangqianItemId(itemId);
    ItemWindowHide();
}

void DuanzaoWindow::ZaichuWindowShow(int equipId, int slotIndex) {
    _zaichuWindow->Show(equipId, slotIndex);
}

void DuanzaoWindow::XiangqianWindowShow(int equipId, int slotIndex) {
    _xiangqianWindow->Show(equipId, slotIndex);
}

}  // namespace kelvarin
