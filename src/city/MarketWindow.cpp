/*
 * Trades money against three resources on a buy page and a sell page that share one base. A tap
 * carries its resource and amount to the virtual Trade, which leads to the matching GameManager
 * call; the result comes back as a MarketTrade and is told in a short text. The window only
 * switches between the pages, one being hidden before the other is shown.
 */
#include "city/MarketWindow.h"

#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"

namespace kelvarin {

namespace {

// Row and button names are joined into node paths, so the tables must match the layout: "Mucai"
// and "AddBtn1" give "Mucai/AddBtn1", which trades 100'000 wood.
constexpr struct {
    std::string_view row;
    ResourceType type;
} rows[] = {{"Mucai", ResourceType::木材}, {"Liangshi", ResourceType::粮食}, {"Tiekuang", ResourceType::铁矿}};

constexpr struct {
    std::string_view button;
    int amount;
} amounts[] = {{"AddBtn", 10'000}, {"AddBtn1", 100'000}, {"AddBtn2", 1'000'000}, {"AddBtn3", 10'000'000}};

}  // namespace

void MarketPage::Init() {
    _jinqianText = &Get<Text>("Jinqian");
    _mucaiText = &Get<Text>("Mucai/Text");
    _liangshiText = &Get<Text>("Liangshi/Text");
    _tiekuangText = &Get<Text>("Tiekuang/Text");
    for (const auto& [row, type] : rows)
        for (const auto& [button, amount] : amounts)
            Get<Button>(fmt::format("{}/{}", row, button)).onClick.Add([this, type = type, amount = amount] {
                // The call is virtual and resolved at the tap, so this one loop wires twelve
                // buttons for either page.
                Trade(type, amount);
            });
}

// The amounts are read anew at each update, so a trade need not refresh the texts itself.
void MarketPage::Update() {
    const GameManager& game = Game();
    _jinqianText->SetText(fmt::format("当前金钱：{}", game.jinqian));
    _liangshiText->SetText(fmt::format("当前粮食：{}", game.liangshi));
    _tiekuangText->SetText(fmt::format("当前铁矿：{}", game.tiekuang));
    _mucaiText->SetText(fmt::format("{}{}", MucaiLabel(), game.mucai));
}

void MarketBuy::BuyResource(ResourceType resourceType, int value) {
    const MarketTrade trade = Game().BuyResource(resourceType, value);
    if (!trade.refused.empty()) return Dialogs().Text(trade.refused);
    Dialogs().Text(fmt::format("金钱 -{},{} +{}", trade.paid, Name(resourceType), trade.got));
}

void MarketSell::SellResource(ResourceType resourceType, int value) {
    // Here `paid` counts the resource and `got` the money, the reverse of a purchase: 10'000 wood
    // sold at 85 % reads -10000 and +8500.
    const MarketTrade trade = Game().SellResource(resourceType, value);
    if (!trade.refused.empty()) return Dialogs().Text(trade.refused);
    Dialogs().Text(fmt::format("{} -{},金钱 +{}", Name(resourceType), trade.paid, trade.got));
}

void MarketWindow::Init() {
    UICtrl::Init();
    _marketBuy = &Get<MarketBuy>("Content/BuyBox");
    _marketSell = &Get<MarketSell>("Content/SellBox");
    _marketBuy->Init();
    _marketSell->Init();
    _buyBtn = &Get<BeibaoItem>("Content/Nav/Buy");
    _sellBtn = &Get<BeibaoItem>("Content/Nav/Sell");
    // The tab calls its page; that is all that a tap on it does.
    _buyBtn->Init([this] { BuyShow(); });
    _sellBtn->Init([this] { SellShow(); });
    AddButtonListener("Content/CloseBtn", &UICtrl::Hide);
    Hide();
}

void MarketWindow::Show() {
    BuyShow();
    UICtrl::Show();
}

void MarketWindow::BuyShow() {
    SelectTab({_buyBtn, _sellBtn}, _buyBtn);
    _marketSell->Hide();
    _marketBuy->Show();
}

void MarketWindow::SellShow() {
    SelectTab({_buyBtn, _sellBtn}, _sellBtn);
    _marketBuy->Hide();
    _marketSell->Show();
}

}  // namespace kelvarin
