#pragma once

#include <optional>

#include "data/items/ItemData.h"
#include "data/rewards/VideoReward.h"
#include "dialogs/ItemDialogCtrl.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One cell of the shop's grid: a goods of the stock by its place, or an empty cell.
class GoodsItem : public Component {
public:
    void Init();
    /// `index` is the goods' place in the stock; none for an empty cell.
    void Show(std::optional<std::size_t> index);
    void Hide() { GetNode().SetActive(false); }
    /// A goods cell tells the shop that it was chosen; an empty one does nothing.
    void Click();
    void ShowFrame();
    void ShowSelectedFrame();

    std::optional<std::size_t> Index() const { return _index; }
    /// The goods shown; null for an empty cell.
    const ShopItem* GetShopItem() const;

private:
    std::optional<std::size_t> _index;
    Image* _itemLevelImage = nullptr;
    Image* _itemImage = nullptr;
    Text* _count = nullptr;
    Node* _itemFrame = nullptr;
    Node* _selectedFrame = nullptr;
};

/// The shop: a small stock of goods for soul stones, the same in every city. It restocks by itself every quarter of
/// an hour, the first time it is open after that, and at once after a video, a few times a day. Each opening asks the
/// server for the day, which gives back the day's videos when it is a new one.
class ShopWindow : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(int cityId);
    void Update() override;

    void ShowShopList();
    void BuyShopItem();
    void RefreshClick();

private:
    void ShopItemClick(GoodsItem* goodsItem);
    void RefreshShopItemFrame();
    void HideGoodsInfo();
    void ShowRefreshTime();
    void RefreshShopList();

    /// The place of the chosen goods in the stock.
    std::optional<std::size_t> _shopItem;
    RowPool<GoodsItem> _goodsItems;
    RowPool<ItemAttrItem> _equipItems;
    Text* _shopLevel = nullptr;
    Image* _itemBg = nullptr;
    Image* _itemImage = nullptr;
    Text* _itemName = nullptr;
    Text* _itemType = nullptr;
    Text* _itemDesc = nullptr;
    Node* _hunshiBox = nullptr;
    Text* _hunshi = nullptr;
    Node* _equipScrollRect = nullptr;
    Node* _soldOut = nullptr;
    Text* _refreshTime = nullptr;
    Text* _refreshBtnText = nullptr;
    VideoReward _refresh;
    /// When the grid was last laid out: a tap on buy in that frame was aimed at the goods that were there before.
    FrameMark _laidOut;
    int minGoodsItemCount = 10;
};

}  // namespace kelvarin
