/*
 * Counts the player's gems by quality for the combining tab, and counts them again after each
 * combining so that the texts follow the stock.
 */
#include "city/forge/Hecheng.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "engine/ui/Button.h"

namespace kelvarin {

void Hecheng::Init(DuanzaoWindow& duanzaoWindow) {
    _duanzaoWindow = &duanzaoWindow;
    // The nodes are numbered from 1 and the qualities from 0, so quality 0 goes to BaoshiText1 and
    // quality 5 to BaoshiText6.
    for (std::size_t level = 0; level < _baoshiTexts.size(); ++level)
        _baoshiTexts[level] = &Get<Text>(fmt::format("Info/BaoshiText{}", level + 1));
    Get<Button>("Btn").onClick.Add(this, &Hecheng::HechengOne);
    Get<Button>("Btn1").onClick.Add(this, &Hecheng::HechengAll);
    Hide();
}

void Hecheng::Show() {
    Refresh();
    DuanzaoPanel::Show();
}

void Hecheng::Refresh() {
    // Locked stacks count here, though they are never combined.
    ByLevel<std::int64_t> counts{};
    // Several stacks of one quality add up: stacks of 3 and 5 show as 8. A quality without stacks
    // keeps its initial 0.
    for (const ItemCollection& entry : Game().GetBaoshiList())
        counts[Index(Items().GetItemLevel(entry.itemId))] += entry.count;
    for (std::size_t level = 0; level < _baoshiTexts.size(); ++level)
        _baoshiTexts[level]->SetText(fmt::format("{}宝石：{}", Name(static_cast<ItemLevel>(level)), counts[level]));
}

void Hecheng::HechengOne() {
    Items().HechengBaoshiOne();
    Refresh();
}

void Hecheng::HechengAll() {
    Items().HechengBaoshiAll(true);
    Refresh();
}

}  // namespace kelvarin
