#pragma once

#include "data/player/Resource.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"
#include "widgets/Tabs.h"

namespace kelvarin {

/// One page of the market: the money above, and four amounts of each of wood, grain and iron ore to trade. The buy
/// and the sell page are the same but for which way a tap trades.
class MarketPage : public Component {
public:
    void Init();
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void Update() override;

protected:
    virtual void Trade(ResourceType resourceType, int value) = 0;
    /// The start of the wood line.
    virtual std::string_view MucaiLabel() const = 0;

private:
    Text* _jinqianText = nullptr;
    Text* _mucaiText = nullptr;
    Text* _liangshiText = nullptr;
    Text* _tiekuangText = nullptr;
};

/// Money into a resource, one for one.
class MarketBuy : public MarketPage {
public:
    void BuyResource(ResourceType resourceType, int value);

protected:
    void Trade(ResourceType resourceType, int value) override { BuyResource(resourceType, value); }
    std::string_view MucaiLabel() const override { return "木材："; }
};

/// A resource into 85 % of its amount in money.
class MarketSell : public MarketPage {
public:
    void SellResource(ResourceType resourceType, int value);

protected:
    void Trade(ResourceType resourceType, int value) override { SellResource(resourceType, value); }
    std::string_view MucaiLabel() const override { return "当前木材："; }
};

/// The market: money against wood, grain and iron ore in fixed amounts, on a buy and a sell page.
class MarketWindow : public UICtrl {
public:
    void Init() override;
    /// Always opens on the buy page.
    void Show() override;
    void BuyShow();
    void SellShow();

private:
    MarketBuy* _marketBuy = nullptr;
    MarketSell* _marketSell = nullptr;
    BeibaoItem* _buyBtn = nullptr;
    BeibaoItem* _sellBtn = nullptr;
};

}  // namespace kelvarin
