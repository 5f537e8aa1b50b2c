/*
 * Draws one row for each trade and settles the trade that a row asks for. A press on a row's
 * button goes out as a DuihuanClick event, which reaches the dialog once AddListener has run. The
 * dialog looks the id up, hands the trade to the exchange manager, and turns the outcome into a
 * message. A completed trade also redraws the list.
 */
#include "dialogs/DuihuanDialogCtrl.h"

#include "data/items/DuihuanManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/ColorManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// The quality that the trade gives: equipment is made at 传说, anything else is what the catalogue says.
ItemLevel GotLevel(int itemId) {
    return Items().IsEquip(itemId) ? ItemLevel::传说 : Items().GetItemLevel(itemId);
}

}  // namespace

void DuihuanItem::Init() {
    _frame = &Get<Image>("ItemItem/Frame");
    _itemImage = &Get<Image>("ItemItem/ItemImage");
    _itemCount = &Get<Text>("ItemItem/Count");
    _name = &Get<Text>("Name");
    _needImage = &Get<Image>("Count/Icon");
    _count = &Get<Text>("Count/Text");
    _needCount = &Get<Text>("Have");
    _btn = &At("Btn");
    _desc = &At("BuzuText");
    _btn->Get<Button>().onClick.Add([this] { DuihuanClick(); });
    At("ItemItem").Get<Button>().onClick.Add([this] { ShowDuihuanItem(); });
    Hide();
}

// The id must be a key of the exchange table, since the lookup is dereferenced untested. Refresh
// passes the table's own keys.
void DuihuanItem::Show(int duihuanId) {
    const DuihuanData& trade = *Duihuan().GetDuihuanData(duihuanId);
    const ItemManager& items = Items();
    const ItemLevel level = GotLevel(trade.duihuanItemId);
    _frame->SetSprite(&items.ItemLevelSprite(level));
    _itemImage->SetSprite(items.ItemUISprite(trade.duihuanItemId));
    _itemCount->SetText(GameUtils::FormatValue(trade.itemCount));
    // A count of 0 hides the number instead of printing a 0.
    _itemCount->GetNode().SetActive(trade.itemCount > 0);
    _name->SetText(
        fmt::format("<color={}>{}</color>", ColorManager::ItemLevelColor(level), items.ItemName(trade.duihuanItemId)));

    _needImage->SetSprite(items.ItemUISprite(trade.needItemId));
    _count->SetText(fmt::format("× {}", trade.count));
    const int owned = Game().ItemCount(trade.needItemId);
    _needCount->SetText(fmt::format("当前:{}", owned));
    // Either the button or the note shows, not both: at a price of 10, holding 10 gives the button
    // and holding 9 the note.
    const bool enough = owned >= trade.count;
    _btn->SetActive(enough);
    _desc->SetActive(!enough);
    Fill(duihuanId);
}

void DuihuanItem::ShowDuihuanItem() const {
    Dialogs().ItemDialog(Duihuan().GetDuihuanData(Id())->duihuanItemId, false, false);
}

void DuihuanDialogCtrl::Init() {
    UICtrl::Init();
    BindList("Prefabs/UI/Pendant/DuihuanItem");
    BindCloseButtons();
    Hide();
}

void DuihuanDialogCtrl::AddListener() {
    Events().AddListener(EventText::DuihuanClick, {this, &DuihuanDialogCtrl::Duihuan});
}

void DuihuanDialogCtrl::Refresh() {
    // The namespace is spelled out because the member function Duihuan hides the accessor of the
    // same name inside this class.
    ShowList(kelvarin::Duihuan().DuihuanDatas().Keys());
}

void DuihuanDialogCtrl::Duihuan(int duihuanId) {
    const DuihuanData* trade = kelvarin::Duihuan().GetDuihuanData(duihuanId);
    if (!trade) return;
    switch (kelvarin::Duihuan().Trade(*trade)) {
        case DuihuanManager::Outcome::TooFew:
            return Dialogs().Text(GameUtils::Highlight(Items().ItemName(trade->needItemId)) + " 数量不足");
        case DuihuanManager::Outcome::NoRoom: return Dialogs().Text("背包空间不足！");
        case DuihuanManager::Outcome::Done: break;
    }
    Dialogs().Prompt(GameUtils::Highlight(Items().ItemName(trade->duihuanItemId)) + " 兑换成功");
    // Paying may put other rows out of reach: holding 10, a trade that costs 6 leaves 4, and its
    // button gives way to the note.
    Refresh();
}

}  // namespace kelvarin
