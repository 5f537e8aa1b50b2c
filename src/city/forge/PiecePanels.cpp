#include "city/forge/PiecePanels.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// "Green" or "Red", as the forge writes whether the player has enough.
std::string_view Enough(bool enough) {
    return enough ? "Green" : "Red";
}

/// The piece, or none when nothing is chosen or the piece has gone meanwhile.
const EquipItem* Chosen(int equipId) {
    const auto piece = Items().equipItems.find(equipId);
    return piece == Items().equipItems.end() ? nullptr : &piece->second;
}

}  // namespace

void StoneCost::Bind(const Component& panel) {
    _cailiaoContent = &panel.At("CailiaoContent");
    _cailiaoBg = &panel.Get<Image>("CailiaoContent/Cailiao/Item");
    _cailiaoImage = &panel.Get<Image>("CailiaoContent/Cailiao/Item/Image");
    _cailiaoText = &panel.Get<Text>("CailiaoContent/Cailiao/Count");
    _hunshiText = &panel.Get<Text>("CailiaoContent/Hunshi/Count");
    panel.Get<Button>("CailiaoContent/Cailiao/Item").onClick.Add([this] {
        if (_itemId > 0) Dialogs().ItemDialog(_itemId, false, false);
    });
}

void StoneCost::Show(const QianghuaData& row, int tiekuang) {
    _itemId = row.itemId;
    _cailiaoBg->SetSprite(Items().ItemLevelSprite(row.itemId));
    _cailiaoImage->SetSprite(Items().ItemUISprite(row.itemId));
    const int held = Game().ItemCount(row.itemId);
    _cailiaoText->SetText(fmt::format("<color={}>{}</color> / 1", Enough(held > 0), held));
    _hunshiText->SetText(fmt::format("<color={}>{}</color> / {}", Enough(Game().tiekuang >= tiekuang),
                                     Game().TiekuangText(), GameUtils::FormatValue(tiekuang)));
}

void PiecePanel::Bind(DuanzaoWindow& duanzaoWindow, std::string_view piece) {
    _duanzaoWindow = &duanzaoWindow;
    _itemBg = &Get<Image>(fmt::format("{}/Item", piece));
    _itemImage = &Get<Image>(fmt::format("{}/Item/Image", piece));
    _name = &Get<Text>("Name");
    _desc = &Get<Text>("Desc");
    _cost.Bind(*this);
    _btn = &At("Btn");
    Get<Button>("SelectBtn").onClick.Add([this] { OpenPicker(); });
    Get<Button>(piece).onClick.Add([this] {
        if (_equipId > 0) Dialogs().OnlyEquipItemDialog(_equipId, false, false);
    });
    Get<Button>("Btn").onClick.Add(this, &PiecePanel::Click);
    Hide();
}

void PiecePanel::Show() {
    _equipId = 0;
    Refresh();
    DuanzaoPanel::Show();
}

void PiecePanel::SelectEquip(int equipId) {
    _equipId = equipId;
    Refresh();
    _duanzaoWindow->ItemWindowHide();
}

void PiecePanel::Refresh() {
    _itemBg->GetNode().SetActive(false);
    _name->GetNode().SetActive(false);
    _desc->GetNode().SetActive(false);
    _cost.SetActive(false);
    _btn->SetActive(false);
    RefreshOwn();

    const EquipItem* piece = Chosen(_equipId);
    if (!piece) return;
    _itemBg->SetSprite(Items().EquipLevelSprite(_equipId));
    _itemImage->SetSprite(Items().EquipItemUISprite(_equipId));
    _itemBg->GetNode().SetActive(true);
    _name->SetText(PieceName(*piece));
    _name->GetNode().SetActive(true);
    _desc->GetNode().SetActive(true);

    const int step = Step(*piece);
    if (step >= StepMax()) return _desc->SetText(AtMax());
    _cost.SetActive(true);
    _btn->SetActive(true);
    const QianghuaData& row = Row(piece->itemLevel);
    const int rate = Rate(row, step);
    _desc->SetText(fmt::format("成功率 <color={}>{}</color> %", rate >= 80 ? "green" : "red", rate));
    _cost.Show(row, Tiekuang(row, step));
}

std::string PiecePanel::PieceName(const EquipItem& piece) const {
    return Items().ItemName(piece.itemId) + Items().QianghuaText(piece);
}

void PiecePanel::Click() {
    // Everything is asked again at each tap, so a tap that comes before the panel shows the last one's outcome pays
    // only when it could pay by itself.
    const EquipItem* piece = Chosen(_equipId);
    if (!piece) return;
    const int step = Step(*piece);
    const QianghuaData& row = Row(piece->itemLevel);
    const int tiekuang = Tiekuang(row, step);
    const int rate = Rate(row, step);

    if (Game().ItemCount(row.itemId) <= 0) return Dialogs().Dialog(Items().ItemName(row.itemId) + "数量不足");
    if (Game().tiekuang < tiekuang) return Dialogs().Dialog("铁矿数量不足");
    if (step >= StepMax()) return Dialogs().Dialog(RefusedAtMax());

    Game().RemoveItem(row.itemId, 1);
    Game().AddResource(ResourceType::铁矿, -tiekuang);
    Attempt(step, rate);
}

void Qianghua::Init(DuanzaoWindow& duanzaoWindow) {
    _useQianghua = &Get<Toggle>("QianghuaHufu/Toggle");
    _useQianghuaText = &Get<Text>("QianghuaHufu/Toggle/Label");
    _useQianghua->onValueChanged.Add([](bool on) { Game().useQianghua = on; });
    Get<Button>("Icon").onClick.Add([] { Dialogs().Dialog("强化失败有一定几率使装备强化等级下降"); });
    Bind(duanzaoWindow, "QianghuaItem");
}

int Qianghua::Tiekuang(const QianghuaData& row, int step) const {
    return Duanzao().QianghuaTiekuang(row.tiekuangCount, step);
}

int Qianghua::Rate(const QianghuaData& row, int step) const {
    return Duanzao().QianghuaRate(row.rate, step);
}

void Qianghua::RefreshOwn() {
    _useQianghua->SetOn(Game().useQianghua);
    _useQianghuaText->SetText(fmt::format("使用强化护符（剩余{}个）", Game().ItemCount(ItemIds::Charm)));
}

void Qianghua::Attempt(int step, int rate) {
    GameManager& game = Game();
    const bool isProtected = game.ItemCount(ItemIds::Charm) > 0 && game.useQianghua;
    if (isProtected) game.RemoveItem(ItemIds::Charm, 1);

    const auto level = [this] { return Items().GetEquipItem(_equipId)->qianghuaLevel; };
    if (GameUtils::IsInRate(rate)) {
        Items().Qianghua(_equipId, 1);
        Dialogs().Prompt(fmt::format("强化成功\n\nlv{} => <color=green>lv{}</color>", step, level()));
        Achieves().Detection(AchieveType::强化等级, level());
    } else if (GameUtils::IsInRate(70) && !isProtected) {
        Items().Qianghua(_equipId, -1);
        Dialogs().Prompt(
            fmt::format("{}\n\nlv{} => <color=red>lv{}</color>", GameUtils::Highlight("强化失败"), step, level()));
    } else {
        Dialogs().Prompt(GameUtils::Highlight("强化失败"));
    }
    Refresh();
    Increase(game.qianghuaCount, 1);
    Achieves().Detection(AchieveType::强化次数);
}

void Dakong::Init(DuanzaoWindow& duanzaoWindow) {
    Bind(duanzaoWindow, "ForgeItem");
}

int Dakong::Tiekuang(const QianghuaData& row, int step) const {
    return Duanzao().DakongTiekuangCount(row.tiekuangCount, step);
}

int Dakong::Rate(const QianghuaData& row, int step) const {
    return Duanzao().GetDakongSuccessRate(row.rate, step);
}

std::string Dakong::PieceName(const EquipItem& piece) const {
    return fmt::format("{}（{} / {} 孔）", PiecePanel::PieceName(piece), piece.slotDatas.size(), StepMax());
}

void Dakong::Attempt(int /*step*/, int rate) {
    if (GameUtils::IsInRate(rate)) {
        Items().Dakong(_equipId);
        Dialogs().Prompt("打孔成功");
    } else {
        Dialogs().Prompt(GameUtils::Highlight("打孔失败"));
    }
    Refresh();
}

}  // namespace kelvarin
