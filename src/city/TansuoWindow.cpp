/*
 * Shows the explorations of a city and lets the player set out on one, see its drops or let it run
 * by itself. The window fills one row for each exploration id. A row sends its taps out as events:
 * ShowTansuoInfo comes back to the window, which opens the drop panel, while Tansuo and
 * GuajiTansuo start a run. The switches write straight into the game state and are read back from
 * it on opening, so the toggles keep nothing of their own. Init has to come before Show, because
 * it finds the nodes that Show writes to.
 */
#include "city/TansuoWindow.h"

#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

// The place in this list is the ItemLevel value, and the text is the name of the toggle's node, so
// both order and spelling matter: index 2 finds Content/ItemLevel/稀有 and switches ItemLevel 2. The
// toggle arrays hold six entries to match.
constexpr std::array<std::string_view, 6> levelNames{"普通", "高级", "稀有", "珍贵", "绝世", "传说"};

}  // namespace

void EquipAutoSell::Init() {
    for (std::size_t level = 0; level < levelNames.size(); ++level) {
        _equipLevels[level] = &Get<Toggle>(fmt::format("Content/ItemLevel/{}", levelNames[level]));
        _baoshiLevels[level] = &Get<Toggle>(fmt::format("Content/BaoshiLevel/{}", levelNames[level]));
        const auto itemLevel = static_cast<ItemLevel>(level);
        // The quality is captured by value, because the handler runs long after the loop has
        // ended.
        _equipLevels[level]->onValueChanged.Add([itemLevel](bool on) { Game().AutoSellLevel(itemLevel) = on; });
        _baoshiLevels[level]->onValueChanged.Add([itemLevel](bool on) { Game().AutoSellBaoshiLevel(itemLevel) = on; });
    }
    _battleRewardDialog = &Get<Toggle>("Content/提示开关");
    _battleRewardDialog->onValueChanged.Add([](bool on) { Game().battleRewardDialog = on; });
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Hide();
}

void EquipAutoSell::Show() {
    for (std::size_t level = 0; level < levelNames.size(); ++level) {
        const auto itemLevel = static_cast<ItemLevel>(level);
        _equipLevels[level]->SetOn(Game().AutoSellLevel(itemLevel));
        _baoshiLevels[level]->SetOn(Game().AutoSellBaoshiLevel(itemLevel));
    }
    _battleRewardDialog->SetOn(Game().battleRewardDialog);
    GetNode().SetActive(true);
}

void DiaoluoItem::Init() {
    _bgImage = &Get<Image>("Image");
    _itemImage = &Get<Image>("ItemImage");
    Get<Button>().onClick.Add([this] { Dialogs().ItemDialog(_itemId, false, false); });
    Hide();
}

void DiaoluoItem::Show(int itemId) {
    _itemId = itemId;
    const ItemManager& items = Items();
    const bool isEquip = items.IsEquip(itemId);
    // Cells are reused, so the background is switched both ways. Equipment goes without it, and
    // its sprite is then left alone.
    _bgImage->GetNode().SetActive(!isEquip);
    if (!isEquip) _bgImage->SetSprite(items.ItemLevelSprite(itemId));
    _itemImage->SetSprite(items.ItemUISprite(itemId));
    GetNode().SetActive(true);
}

void TansuoInfo::Init() {
    _diaoluoItems.Bind(At("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Tansuo/DiaoluoItem");
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Hide();
}

void TansuoInfo::Show(int tansuoId) {
    _tansuoId = tansuoId;
    const TansuoData& tansuo = Cities().tansuoDatas[tansuoId];
    std::vector<int> itemIds;
    // Joins the three lists in this order and keeps the first of any repeated id, so that an item
    // gets a single cell: {5, 7}, {7} and {9, 5} give 5, 7, 9.
    for (const auto* list : {&tansuo.equipIds, &tansuo.proveIds, &tansuo.materialIds})
        for (const int itemId : *list)
            if (std::ranges::find(itemIds, itemId) == itemIds.end()) itemIds.push_back(itemId);
    _diaoluoItems.Fill(itemIds, &DiaoluoItem::Show);
    GetNode().SetActive(true);
}

void TansuoItem::Init() {
    _name = &Get<Text>("Name");
    _desc = &Get<Text>("Desc");
    _guajiBtn = &At("Guaji");
    Get<Button>("Btn").onClick.Add([this] { Chufa(); });
    Get<Button>("Guaji").onClick.Add([this] { Guaji(); });
    const auto showTansuo = [this] { Events().Emit(EventText::ShowTansuoInfo, _tansuoId); };
    Get<Button>().onClick.Add(showTansuo);
    Get<Button>("Icon").onClick.Add(showTansuo);
    Hide();
}

void TansuoItem::Show(int tansuoId) {
    _tansuoId = tansuoId;
    const TansuoData& tansuo = Cities().tansuoDatas[tansuoId];
    _name->SetText(fmt::format("{} (等级:{})", tansuo.tansuoName, Name(tansuo.battleLevel)));
    _desc->SetText(tansuo.tansuoDesc);
    _guajiBtn->SetActive(Game().IsTansuoed(tansuoId));
    GetNode().SetActive(true);
}

// Only a confirmed question sends the event. The id is copied into the callback, so the answer
// concerns the exploration asked about, even if the row has been refilled or is gone by then.
void TansuoItem::Chufa() const {
    if (!Game().HasBattleRole(BattleType::探索, _tansuoId)) return Dialogs().Dialog("没有可参战角色");
    Dialogs().Confirm(
        fmt::format("是否要探索 <color=#9B4444>{}</color> ?", Cities().TansuoName(_tansuoId)),
        [tansuoId = _tansuoId](int) { Events().Emit(EventText::Tansuo, tansuoId); }, 0);
}

// A VIP goes straight to the request, and others must accept the warning first. Neither way starts
// the run here; Update does that.
void TansuoItem::Guaji() {
    if (!Game().HasBattleRole(BattleType::挂机, _tansuoId)) return Dialogs().Dialog("没有可参战角色");
    if (Game().IsVip()) return _guajiStart.Ask(*this);
    Dialogs().Confirm(
        "本次挂机将自动探索与补充部队。队伍全灭后将退出挂机，下次挂机仍需要重新观看广告，请有十足把握后再进行挂机！！",
        [row = Ref<TansuoItem>(this)](int) {
            // The row may be gone when the answer comes, so it is held by Ref and tested before
            // use.
            if (row) row->_guajiStart.Ask(*row);
        },
        0);
}

// Polls for the outcome of the request made in Guaji, and sends the event once Take reports it.
void TansuoItem::Update() {
    if (_guajiStart.Take()) Events().Emit(EventText::GuajiTansuo, _tansuoId);
}

void TansuoWindow::Init() {
    UICtrl::Init();
    _tansuoItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Tansuo/TansuoItem");
    _toggle = &Get<Toggle>("Content/AutoZhaomu/Toggle");
    _autoSellToggle = &Get<Toggle>("Content/AutoGet/Toggle");
    _equipAutoSell = &Get<EquipAutoSell>("Window/EquipAutoSell");
    _equipAutoSell->Init();
    _tansuoInfo = &Get<TansuoInfo>("Window/TansuoInfo");
    _tansuoInfo->Init();
    BindCloseButtons();
    AddButtonListener("Content/AutoGet/Get", [this] { _equipAutoSell->Show(); });
    _autoSellToggle->onValueChanged.Add([](bool on) { Game().autoSell = on; });
    _toggle->onValueChanged.Add([](bool on) { Game().SetAutoZhaomu(on); });
    Events().AddListener(EventText::ShowTansuoInfo, {this, &TansuoWindow::ShowTansuoInfo});
    Hide();
}

// The city is stored first, because ShowList reads it. The closing Show() is the one taken over
// from UICtrl, so this does not call itself.
void TansuoWindow::Show(int cityId) {
    _cityId = cityId;
    _toggle->SetOn(Game().autoZhaomu);
    _autoSellToggle->SetOn(Game().autoSell);
    ShowList();
    Show();
}

void TansuoWindow::ShowList() {
    _tansuoItems.Fill(Cities().GetTansuoList(_cityId), &TansuoItem::Show);
}

}  // namespace kelvarin
