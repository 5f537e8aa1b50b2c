/*
 * Shows the sockets of a chosen piece and runs the two windows that fill and empty them. SlotClick
 * picks the window by whether the socket holds a gem. The inlay window gets its gem from the
 * forge's shared picker through SetXiangqianItemId. Both windows emit EventText::BaoshiZaichu when
 * a socket has changed, and the Zaichu panel listens for it and redraws, so neither window needs
 * to know the panel.
 */
#include "city/forge/Xiangqian.h"

#include "data/items/DuanzaoManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/skills/PassiveManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/ColorManager.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"
#include "widgets/Slot.h"

namespace kelvarin {

namespace {

/// A gem's name in the colour of its quality.
std::string GemTitle(int itemId) {
    return fmt::format("<color={}>{}</color>", ColorManager::ItemLevelColor(Items().GetItemLevel(itemId)),
                       Items().ItemName(itemId));
}

}  // namespace

void Zaichu::Init(DuanzaoWindow& duanzaoWindow) {
    BindPiece(duanzaoWindow, "ZaichuItem", &DuanzaoWindow::ZaichuItemShow);
    _desc = &Get<Text>("Desc");
    _noSlot = &At("AttrBox/NoSlot");
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        // Nodes count from 1 and sockets from 0: Slot1 stands for slotDatas[0].
        const std::string path = fmt::format("AttrBox/Slot{}", index + 1);
        _slots[index] = &Get<Slot>(path);
        _slots[index]->Init();
        Get<Button>(path).onClick.Add([this, index] { SlotClick(static_cast<int>(index)); });
    }
    // Setting a gem emits this event too, not only taking one out.
    Events().AddListener(EventText::BaoshiZaichu, {this, &Zaichu::Refresh});
    Hide();
}

void Zaichu::Refresh() {
    // All are hidden first, so a piece with 2 sockets does not keep the other slots of a piece
    // shown earlier.
    for (Slot* slot : _slots) slot->Hide();
    const EquipItem* piece = ShowPiece();
    // Shown only for a chosen piece with no sockets; with no piece at all the description asks for
    // one instead.
    _noSlot->SetActive(piece && piece->slotDatas.empty());
    _desc->SetText(piece ? "请选择需要摘除的宝石" : "请选择镶嵌宝石的武器");
    if (!piece) return;
    for (std::size_t socket = 0; socket < piece->slotDatas.size() && socket < _slots.size(); ++socket)
        _slots[socket]->Show(piece->slotDatas[socket]);
}

void Zaichu::SlotClick(int slotIndex) const {
    const auto piece = Items().equipItems.find(_equipId);
    // The piece is looked up again at the tap, and a slot beyond its sockets does nothing.
    // std::ssize is signed, so it compares cleanly with the int index.
    if (piece == Items().equipItems.end() || slotIndex >= std::ssize(piece->second.slotDatas)) return;
    // An itemId of 0 marks an empty socket.
    if (piece->second.slotDatas[static_cast<std::size_t>(slotIndex)].itemId != 0)
        _duanzaoWindow->ZaichuWindowShow(_equipId, slotIndex);
    else
        _duanzaoWindow->XiangqianWindowShow(_equipId, slotIndex);
}

void XiangqianWindow::Init(DuanzaoWindow& duanzaoWindow) {
    _duanzaoWindow = &duanzaoWindow;
    _baoshi = &Get<Image>("Content/Slot/Mask/Image");
    _baoshiName = &Get<Text>("Content/Title");
    _attr = &Get<Text>("Content/Text");
    _hunshiText = &Get<Text>("Content/Hunshi/Text");
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Get<Button>("Content/Slot/Mask/Image").onClick.Add([this] { _duanzaoWindow->XiangqianItemShow(); });
    Get<Button>("Content/Btn").onClick.Add(this, &XiangqianWindow::XiangqianClick);
    Hide();
}

// Forgets the gem picked at the last showing. With _itemId at 0, XiangqianClick does nothing until
// a new gem is picked.
void XiangqianWindow::Show(int equipId, int slotIndex) {
    _equipId = equipId;
    _soltIndex = slotIndex;
    _itemId = 0;
    // Made transparent instead of inactive, because this same node carries the button that opens
    // the gem picker.
    _baoshi->color = Color{0, 0, 0, 0};
    _baoshiName->SetText("选择宝石");
    _attr->SetText("");
    // Hides the whole cost block, since the cost depends on the quality of a gem not yet chosen.
    _hunshiText->GetNode().Parent()->SetActive(false);
    GetNode().SetActive(true);
}

void XiangqianWindow::SetXiangqianItemId(int itemId) {
    _itemId = itemId;
    const ItemLevel level = Items().GetItemLevel(itemId);
    _baoshi->SetSprite(Items().ItemUISprite(itemId));
    _baoshi->color = Color::white;
    _baoshiName->SetText(GemTitle(itemId));
    _attr->SetText(Items().BaoshiTypeToPassiveRangeText(itemId, level));
    _hunshiText->GetNode().Parent()->SetActive(true);
    const int cost = Duanzao().GetXiangqianHunshiCount(level);
    // Holding exactly the cost is enough: 50 held against a cost of 50 shows green.
    _hunshiText->SetText(fmt::format("<color={}>{}</color> / {}", Game().hunshi < cost ? "Red" : "Green", Game().hunshi,
                                     GameUtils::FormatValue(cost)));
}

void XiangqianWindow::XiangqianClick() {
    if (_equipId <= 0 || _itemId <= 0) return;
    // A second tap finds the socket that the first one filled.
    std::string refused;
    const std::optional<Passive> bonus = Game().Inlay(_equipId, _itemId, static_cast<std::size_t>(_soltIndex), refused);
    // No bonus means that Inlay refused and left its reason in the string. The window stays open
    // with the gem still chosen, so the player can pick another or try again.
    if (!bonus) {
        // Chosen by comparing the text, so this wording must match what Inlay writes, or the
        // refusal goes to the dialog instead.
        if (refused == "装备没有空闲的孔槽") return Dialogs().Prompt(refused);
        return Dialogs().Dialog(refused);
    }
    Dialogs().Dialog("镶嵌成功\n\n" + Passives().PassiveText(*bonus, 0));
    Events().Emit(EventText::BaoshiZaichu);
    Hide();
}

void ZaichuWindow::Init() {
    _baoshi = &Get<Slot>("Content/Slot");
    _baoshi->Init();
    _baoshiName = &Get<Text>("Content/Title");
    _attr = &Get<Text>("Content/Text");
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Get<Button>("Content/Btn").onClick.Add([this] { Zaichu(false); });
    Get<Button>("Content/AdBtn").onClick.Add(this, &ZaichuWindow::AdZaichu);
    Hide();
}

// Returns 0 for a piece that is gone, a socket index past the end and an empty socket alike, so
// callers need a single test before removing anything.
int ZaichuWindow::Gem() const {
    const auto piece = Items().equipItems.find(_equipId);
    if (piece == Items().equipItems.end()) return 0;
    const std::vector<SlotData>& slots = piece->second.slotDatas;
    return _soltIndex < std::ssize(slots) ? slots[static_cast<std::size_t>(_soltIndex)].itemId : 0;
}

void ZaichuWindow::Show(int equipId, int slotIndex) {
    // A video removal that came due as the window closed was for the socket it was open for, not this one.
    _isZaichu.Drop();
    _equipId = equipId;
    _soltIndex = slotIndex;
    // The piece must exist and the index must be in range, since the pointer is used unchecked and
    // at() throws; SlotClick checks both before it opens this window.
    const SlotData& socket = Items().GetEquipItem(equipId)->slotDatas.at(static_cast<std::size_t>(slotIndex));
    _baoshi->Show(socket);
    _baoshiName->SetText(GemTitle(socket.itemId));
    _attr->SetText(socket.passive ? Passives().PassiveText(*socket.passive, 0) : "");
    GetNode().SetActive(true);
}

void ZaichuWindow::AdZaichu() {
    const int gem = Gem();
    if (gem == 0) return;
    // Asked before the video, so that a refusal never costs one.
    if (!Game().HasItemKongjian(gem)) return Dialogs().Dialog("仓库空间不足");
    _isZaichu.Ask(*this);
}

void ZaichuWindow::Update() {
    // Polled here because the video's reward comes after the tap that asked for it has returned.
    if (_isZaichu.Take()) Zaichu(true);
}

void ZaichuWindow::Zaichu(bool isPerfect) {
    const int gem = Gem();
    if (gem == 0) return;
    // Room is asked for before the roll, so a full store refuses even a removal in which the gem
    // would have broken.
    if (!Game().HasItemKongjian(gem)) return Dialogs().Dialog("仓库空间不足");

    Items().Zaichu(_equipId, _soltIndex);
    // A perfect removal skips the roll. The gem's id was read before the socket was emptied, so it
    // can still be handed back here.
    if (isPerfect || GameUtils::IsInRate(50)) {
        Dialogs().Text("摘除成功");
        Game().AddItem(gem, 1);
    } else {
        Dialogs().Dialog("摘除成功,宝石损坏");
    }
    // Drops a video reward still waiting, so that Update does not start another removal from it.
    _isZaichu.Drop();
    Events().Emit(EventText::BaoshiZaichu);
    Hide();
}

void Xiangqian::Init(DuanzaoWindow& duanzaoWindow) {
    BindPiece(duanzaoWindow, "XiangqianItem", &DuanzaoWindow::XiangqianEquipShow);
    // Opens the same gem picker as the inlay window, so the choice goes to that window and not to
    // this panel.
    Get<Button>("BaoshiBtn").onClick.Add([this] { _duanzaoWindow->XiangqianItemShow(); });
    Hide();
}

}  // namespace kelvarin
