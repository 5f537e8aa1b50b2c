/*
 * Draws the two anvil tabs and carries out their attempts with one shared body. PiecePanel asks an
 * AnvilRules table for the piece's step, its cost row, its odds and its ore, so strengthening and
 * punching differ there only by the table they bind. A tap goes through Click to the tab's own
 * Attempt, which lets Game() do the work, tells the outcome and calls Refresh to show the new
 * state.
 */
#include "city/forge/PiecePanels.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// Panels keep a pointer to this table, which works because it lives as long as the program. The
// lambda captures nothing, so it can serve as a plain function pointer.
constexpr AnvilRules qianghuaRules{
    .step = [](const EquipItem& piece) { return piece.qianghuaLevel; },
    .stepMax = DuanzaoManager::qianghuaMax,
    .row = &DuanzaoManager::GetQianghuaData,
    .tiekuang = &DuanzaoManager::QianghuaTiekuang,
    .rate = &DuanzaoManager::QianghuaRate,
    .atMax = "已强化到最高等级！",
};

// The step here is the number of sockets already punched, so a piece without sockets stands at
// step 0.
constexpr AnvilRules dakongRules{
    .step = [](const EquipItem& piece) { return static_cast<int>(piece.slotDatas.size()); },
    .stepMax = DuanzaoManager::slotMax,
    .row = &DuanzaoManager::GetDakongData,
    .tiekuang = &DuanzaoManager::DakongTiekuangCount,
    .rate = &DuanzaoManager::GetDakongSuccessRate,
    .atMax = "装备孔槽已达上限",
};

/// "Green" or "Red", as the forge writes whether the player has enough.
std::string_view Enough(bool enough) {
    return enough ? "Green" : "Red";
}

}  // namespace

void StoneCost::Bind(const Component& panel) {
    _cailiaoContent = &panel.At("CailiaoContent");
    _cailiaoBg = &panel.Get<Image>("CailiaoContent/Cailiao/Item");
    _cailiaoImage = &panel.Get<Image>("CailiaoContent/Cailiao/Item/Image");
    _cailiaoText = &panel.Get<Text>("CailiaoContent/Cailiao/Count");
    _hunshiText = &panel.Get<Text>("CailiaoContent/Hunshi/Count");
    panel.Get<Button>("CailiaoContent/Cailiao/Item").onClick.Add([this] {
        // The id is 0 until the first Show, so a tap before then opens nothing.
        if (_itemId > 0) Dialogs().ItemDialog(_itemId, false, false);
    });
}

void StoneCost::Show(const QianghuaData& row, int tiekuang) {
    _itemId = row.itemId;
    _cailiaoBg->SetSprite(Items().ItemLevelSprite(row.itemId));
    _cailiaoImage->SetSprite(Items().ItemUISprite(row.itemId));
    const int held = Game().ItemCount(row.itemId);
    // One stone pays for an attempt, so holding a single one already turns the number green; with
    // none it reads 0 / 1 in red.
    _cailiaoText->SetText(fmt::format("<color={}>{}</color> / 1", Enough(held > 0), held));
    _hunshiText->SetText(fmt::format("<color={}>{}</color> / {}", Enough(Game().tiekuang >= tiekuang),
                                     Game().TiekuangText(), GameUtils::FormatValue(tiekuang)));
}

void PiecePanel::Bind(DuanzaoWindow& duanzaoWindow, std::string_view piece, void (DuanzaoWindow::*picker)(),
                      const AnvilRules& rules) {
    BindPiece(duanzaoWindow, piece, picker);
    _rules = &rules;
    _desc = &Get<Text>("Desc");
    _cost.Bind(*this);
    _btn = &At("Btn");
    Get<Button>("Btn").onClick.Add(this, &PiecePanel::Click);
    Hide();
}

// Hides everything first and then opens only what applies. Without a piece the description, cost
// and button stay hidden; at the top step only the description returns, with atMax; below it all
// three are shown.
void PiecePanel::Refresh() {
    _desc->GetNode().SetActive(false);
    _cost.SetActive(false);
    _btn->SetActive(false);
    // Comes before the early returns, so the tab's own part is up to date even when no piece is
    // chosen.
    RefreshOwn();
    const EquipItem* piece = ShowPiece();
    if (!piece) return;
    _desc->GetNode().SetActive(true);

    const int step = _rules->step(*piece);
    if (step >= _rules->stepMax) return _desc->SetText(_rules->atMax);
    _cost.SetActive(true);
    _btn->SetActive(true);
    const DuanzaoManager& duanzao = Duanzao();
    const QianghuaData& row = (duanzao.*_rules->row)(piece->itemLevel);
    const int rate = (duanzao.*_rules->rate)(row.rate, step);
    // The odds turn green from 80 up: 80 is green, 79 is red.
    _desc->SetText(fmt::format("成功率 <color={}>{}</color> %", rate >= 80 ? "green" : "red", rate));
    _cost.Show(row, (duanzao.*_rules->tiekuang)(row.tiekuangCount, step));
}

void PiecePanel::Click() {
    // Everything is asked again at each tap, so a tap that comes before the panel shows the last one's outcome pays
    // only when it could pay by itself.
    const auto found = Items().equipItems.find(_equipId);
    if (found == Items().equipItems.end()) return;
    // The step is read before the attempt, because afterwards the piece may already stand at
    // another one.
    Attempt(_rules->step(found->second));
}

void Qianghua::Init(DuanzaoWindow& duanzaoWindow) {
    _useQianghua = &Get<Toggle>("QianghuaHufu/Toggle");
    _useQianghuaText = &Get<Text>("QianghuaHufu/Toggle/Label");
    _useQianghua->onValueChanged.Add([](bool on) { Game().useQianghua = on; });
    Get<Button>("Icon").onClick.Add([] { Dialogs().Dialog("强化失败有一定几率使装备强化等级下降"); });
    Bind(duanzaoWindow, "QianghuaItem", &DuanzaoWindow::QianghuaItemShow, qianghuaRules);
}

// Reads the switch back from Game().useQianghua, where its listener stores it, so the setting
// outlasts a change of tab.
void Qianghua::RefreshOwn() {
    _useQianghua->SetOn(Game().useQianghua);
    _useQianghuaText->SetText(fmt::format("使用强化护符（剩余{}个）", Game().ItemCount(ItemIds::Charm)));
}

void Qianghua::Attempt(int step) {
    const AnvilAttempt attempt = Game().Strengthen(_equipId);
    // A refusal ends here with its reason and without a redraw.
    if (attempt.outcome == AnvilOutcome::拒绝) return Dialogs().Dialog(attempt.refused);
    // Read after the attempt, while step is the level before it: a piece that went from 5 to 6 is
    // reported as lv5 => lv6.
    const int level = Items().GetEquipItem(_equipId)->qianghuaLevel;
    const std::string failed = GameUtils::Highlight("强化失败");
    switch (attempt.outcome) {
        case AnvilOutcome::成功:
            Dialogs().Prompt(fmt::format("强化成功\n\nlv{} => <color=green>lv{}</color>", step, level));
            break;
        case AnvilOutcome::降级:
            Dialogs().Prompt(fmt::format("{}\n\nlv{} => <color=red>lv{}</color>", failed, step, level));
            break;
        // What remains is a failure that left the level alone, so no levels are shown.
        default: Dialogs().Prompt(failed); break;
    }
    Refresh();
}

void Dakong::Init(DuanzaoWindow& duanzaoWindow) {
    Bind(duanzaoWindow, "ForgeItem", &DuanzaoWindow::DakongItemShow, dakongRules);
}

// Adds the sockets to the usual name, so a piece with 2 of 5 ends in （2 / 5 孔）. Refresh after an
// attempt updates this count as well.
std::string Dakong::PieceName(const EquipItem& piece) const {
    return fmt::format("{}（{} / {} 孔）", PieceTab::PieceName(piece), piece.slotDatas.size(), _rules->stepMax);
}

void Dakong::Attempt(int /*step*/) {
    const AnvilAttempt attempt = Game().Punch(_equipId);
    if (attempt.outcome == AnvilOutcome::拒绝) return Dialogs().Dialog(attempt.refused);
    Dialogs().Prompt(attempt.outcome == AnvilOutcome::成功 ? std::string("打孔成功")
                                                           : GameUtils::Highlight("打孔失败"));
    Refresh();
}

}  // namespace kelvarin
