/*
 * Shows the shop's stock as a grid of cells, the details of the chosen goods beside it, and
 * handles buying and restocking. Cells hold indices into the stock kept by GameManager, and a tap
 * reaches the window as a ShopItemClick event, which sets `_shopItem`, the index that a purchase
 * uses. Opening, a successful purchase and a restock all end in ShowShopList, which lays the grid
 * out again and selects the first goods. Update drives the countdown and carries out a granted
 * refresh.
 */
#include "city/ShopWindow.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/skills/PassiveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ColorManager.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// Past ten goods the grid grows in rows of five and always keeps an empty cell.
std::size_t CellCount(std::size_t goods, std::size_t least) {
    // With `least` at 10, 7 goods give 10 cells and 11 give 15. 15 goods give 20, since a full
    // last row is followed by an empty one.
    return goods <= least ? least : goods / 5 * 5 + 5;
}

}  // namespace

void GoodsItem::Init() {
    _itemLevelImage = &Get<Image>("ItemBg");
    _itemImage = &Get<Image>("ItemImage");
    _count = &Get<Text>("Count");
    _itemFrame = &At("Frame");
    _selectedFrame = &At("Selected");
    Get<Button>().onClick.Add([this] { Click(); });
    Hide();
}

// The goods are looked up at each call, so a cell whose index lies past the end of a shrunken
// stock counts as empty. The pointer leads into the stock's vector and must not be kept across a
// change to it.
const ShopItem* GoodsItem::GetShopItem() const {
    const std::vector<ShopItem>& stock = Game().GetShopList();
    return _index && *_index < stock.size() ? &stock[*_index] : nullptr;
}

void GoodsItem::Show(std::optional<std::size_t> index) {
    _index = index;
    GetNode().SetActive(true);
    const ShopItem* goods = GetShopItem();
    // An empty cell stays visible as a frame; only its picture, level and count are hidden.
    for (Node* part : {&_itemLevelImage->GetNode(), &_itemImage->GetNode(), &_count->GetNode()})
        part->SetActive(goods != nullptr);
    if (goods) {
        _itemLevelImage->SetSprite(Items().ItemLevelSprite(Items().ShopItemLevel(*goods)));
        _count->SetText(std::to_string(goods->count));
        _itemImage->SetSprite(Items().ItemUISprite(goods->itemId));
    }
    // A cell used before may still wear the selected frame, so each fill resets it.
    ShowFrame();
}

void GoodsItem::Click() {
    // The cell does not select itself, because the frames of the other cells must be cleared
    // first, and only the window can reach those.
    if (GetShopItem()) Events().Emit(EventText::ShopItemClick, this);
}

void GoodsItem::ShowFrame() {
    _itemFrame->SetActive(true);
    _selectedFrame->SetActive(false);
}

void GoodsItem::ShowSelectedFrame() {
    _itemFrame->SetActive(false);
    _selectedFrame->SetActive(true);
}

void ShopWindow::Init() {
    UICtrl::Init();
    minGoodsItemCount = 10;
    _goodsItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/GoodsItem");
    _equipItems.Bind(ViewNode("Content/GoodsInfo/ScrollView/Viewport/Content"), "Prefabs/UI/City/Shop/ShopEquipText");
    _shopLevel = &Get<Text>("Content/Title/Text");
    _itemBg = &Get<Image>("Content/GoodsInfo/ItemBg");
    _itemImage = &Get<Image>("Content/GoodsInfo/ItemImage");
    _itemName = &Get<Text>("Content/GoodsInfo/ItemName");
    _itemType = &Get<Text>("Content/GoodsInfo/ItemType");
    _itemDesc = &Get<Text>("Content/GoodsInfo/ItemDesc");
    _hunshiBox = &ViewNode("Content/GoodsInfo/魂石");
    _hunshi = &Get<Text>("Content/GoodsInfo/魂石/Text");
    _equipScrollRect = &ViewNode("Content/GoodsInfo/ScrollView");
    _soldOut = &ViewNode("Content/GoodsInfo/SoldOut");
    _refreshTime = &Get<Text>("Content/RefreshTime");
    _refreshBtnText = &Get<Text>("Content/RefreshBtn/Text");
    // Runs after the lookups above, since it dereferences the pointers they set.
    HideGoodsInfo();
    AddButtonListener("Content/GoodsInfo/BuyBtn", &ShopWindow::BuyShopItem);
    BindCloseButtons();
    AddButtonListener("Content/RefreshBtn", &ShopWindow::RefreshClick);
    Events().AddListener(EventText::ShopItemClick, {this, &ShopWindow::ShopItemClick});
    Hide();
}

void ShopWindow::Show(int /*cityId*/) {
    _shopItem.reset();
    _shopLevel->SetText(fmt::format("商 店(Lv{})", Game().shopLevel));
    ShowShopList();
    Game().AskServerTime();
}

void ShopWindow::ShowShopList() {
    const std::size_t goods = Game().GetShopList().size();
    const std::size_t cells = CellCount(goods, static_cast<std::size_t>(minGoodsItemCount));
    std::vector<std::optional<std::size_t>> places(cells);
    // Cells beyond the goods keep an empty optional: with 3 goods, cells 0 to 2 hold 0 to 2 and
    // the other seven hold nothing.
    for (std::size_t i = 0; i < goods; ++i) places[i] = i;
    _goodsItems.Fill(places, &GoodsItem::Show);
    // Notes when the goods took their places, which BuyShopItem compares with the tap that it
    // answers.
    _laidOut.Set();

    if (goods > 0) {
        // The first goods are chosen by the same event as a real tap, so the details and
        // `_shopItem` are set in one place.
        _goodsItems[0].Click();
    } else {
        _shopItem.reset();
        HideGoodsInfo();
    }
    ShowRefreshTime();
    Show();
}

void ShopWindow::ShowRefreshTime() {
    _refreshTime->SetText("距离下次刷新时间  " + GameUtils::TimeCountdown(Game().shopRefreshTime));
}

void ShopWindow::RefreshShopItemFrame() {
    for (std::size_t i = 0; i < _goodsItems.Count(); ++i) _goodsItems[i].ShowFrame();
}

void ShopWindow::ShopItemClick(GoodsItem* goodsItem) {
    const ShopItem* goods = goodsItem->GetShopItem();
    if (!goods) return;
    _shopItem = goodsItem->Index();
    // All frames go back to plain before the chosen one is marked, which leaves a single cell
    // selected without remembering the previous one.
    RefreshShopItemFrame();
    goodsItem->ShowSelectedFrame();

    const ItemManager& items = Items();
    const ItemData& item = items.itemDatas[goods->itemId];
    const ItemLevel level = items.ShopItemLevel(*goods);
    for (Node* part : {&_itemBg->GetNode(), &_itemImage->GetNode(), &_itemName->GetNode(), &_itemType->GetNode()})
        part->SetActive(true);
    _soldOut->SetActive(false);
    // Equipment shows its list of passives and other goods their description, so just one of the
    // two is visible.
    _itemDesc->GetNode().SetActive(!goods->equipItem);
    _equipScrollRect->SetActive(goods->equipItem.has_value());
    if (goods->equipItem) {
        // What the piece was rolled with: its fixed passives first.
        std::vector<std::string> lines;
        for (const auto* passives : {&goods->equipItem->fixedPassives, &goods->equipItem->passives})
            for (const Passive& passive : *passives) lines.push_back(Passives().PassiveText(passive, 0));
        _equipItems.Fill(lines, &ItemAttrItem::Show);
    }

    _itemBg->SetSprite(items.ItemLevelSprite(level));
    _itemImage->SetSprite(items.ItemUISprite(goods->itemId));
    _itemName->SetText(item.itemName);
    _itemName->color = ColorManager::ItemLeveColor(level);
    _itemType->SetText(fmt::format("【{}】", Name(item.itemType)));
    _itemDesc->SetText(item.itemDesc);
    _hunshiBox->SetActive(goods->hunshi > 0);
    _hunshi->SetText(std::to_string(goods->hunshi));
}

// The counterpart of ShopItemClick: it hides what a selection shows and puts the sold-out sign in
// its place.
void ShopWindow::HideGoodsInfo() {
    for (Node* part : {&_itemBg->GetNode(), &_itemImage->GetNode(), &_itemName->GetNode(), &_itemType->GetNode(),
                       _hunshiBox, &_itemDesc->GetNode(), _equipScrollRect})
        part->SetActive(false);
    _soldOut->SetActive(true);
}

void ShopWindow::BuyShopItem() {
    // A tap that came with the one that laid the goods out again, or in that frame, would buy the next goods, which
    // the player never chose.
    const std::optional<std::uint64_t> touch = Input::Get().TouchFedIn();
    // If the layout is marked 20, a touch marked 18 or 20 is dropped and one marked 21 may buy.
    // Without a touch only the frame check applies.
    if (_laidOut.IsThisFrame() || (touch && _laidOut.IsNotBefore(*touch))) return;
    GameManager& game = Game();
    if (!_shopItem || *_shopItem >= game.shopItems.size()) return Dialogs().Dialog("没有可购买的物品");
    // The id is read before the purchase, because afterwards the same index may stand for other
    // goods, while the success message needs the bought one.
    const int itemId = game.shopItems[*_shopItem].itemId;
    // An empty string means that the purchase went through; otherwise the text is the reason, and
    // its wording decides which kind of dialog shows it.
    if (const std::string refused = game.BuyShopItem(*_shopItem); !refused.empty()) {
        // Too few soul stones is a notice; a full inventory has to be answered.
        if (refused == fmt::format("{}不足", Param::Hunshi)) return Dialogs().Prompt(refused);
        return Dialogs().Dialog(refused);
    }
    ShowShopList();

    const std::string text = fmt::format("购买{}成功", Items().ItemName(itemId));
    Dialogs().Text(text);
    Events().Emit(EventText::CityLog, text);
}

void ShopWindow::Update() {
    GameManager& game = Game();
    // A granted refresh sets the time to 0, so the check further down restocks in this same
    // update. A countdown that runs out takes that path too, but does not raise the count.
    if (_refresh.Take()) {
        game.shopRefreshTime = 0;
        ++game.shopRefreshCount;
    }
    _refreshBtnText->SetText(fmt::format("({}/{})刷新", game.shopRefreshCount, Param::shopRefreshCount));
    // Returns without drawing the countdown, as ShowShopList has already done so by then.
    if (game.shopRefreshTime <= 0) return RefreshShopList();
    ShowRefreshTime();
}

void ShopWindow::RefreshShopList() {
    Game().RestockShop();
    ShowShopList();
}

void ShopWindow::RefreshClick() {
    // The count rises only when Update takes the request up, so a tap before that still sees the
    // old number.
    if (Game().shopRefreshCount >= Param::shopRefreshCount) return Dialogs().Dialog("今日刷新次数已用完！");
    // A restock already on its way is not asked for again.
    if (_refresh.Pending()) return;
    _refresh.Ask(*this);
}

}  // namespace kelvarin
