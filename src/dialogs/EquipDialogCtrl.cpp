/*
 * Shows one hero's equipment and changes it in place. Show fixes the hero, and a tap on a slot
 * records its index in _equipIndex and opens the picker. The choice comes back over the event bus
 * as SwitchEquip, which carries just the piece, so the recorded index decides where it goes. After
 * a change RefreshRoleInfo redraws the values and slots from the hero.
 */
#include "dialogs/EquipDialogCtrl.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Math.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/touch/ButtonPress.h"
#include "widgets/ItemItem.h"

namespace kelvarin {

void EquipDialogCtrl::Init() {
    UICtrl::Init();
    _roleImage = &Get<Image>("Content/Top/RoleImage");
    _roleName = &Get<Text>("Content/Top/Name/Text");
    // The id is read when the box asks for it, since no hero is set yet during Init and a later
    // Show may bring another. It must not be asked for before then.
    _stats.Bind(*this, "Content/Bottom", [this] { return _role->roleId; });
    for (int index = 0; index < static_cast<int>(slotInfos.size()); ++index) {
        const std::string slot = fmt::format("Content/Top/{}", slotInfos[static_cast<std::size_t>(index)].node);
        _slots[static_cast<std::size_t>(index)] = {&Get<Image>(slot + "/ItemImage"), &Get<Image>(slot + "/ItemBg"),
                                                   &At(slot + "/Lock")};
        auto& press = Get<ButtonPress>(slot);
        // The index is captured by value and counts through slotInfos, and SlotOf uses the same
        // number for Role::slots. The two orders must therefore agree.
        press.onClick.Add([this, index] { SlotClick(index); });
        press.onPress.Add([this, index] { SlotPress(index); });
    }
    _equipWindow = &At("EquipWindow");
    _equipTitle = &Get<Text>("EquipWindow/Content/Title/Text");
    _itemContent = &At("EquipWindow/Content/ScrollView/Viewport/Content");
    _none = &At("EquipWindow/Content/None");

    AddButtonListener("EquipWindow/Image", &EquipDialogCtrl::HideEquipWindow);
    AddButtonListener("EquipWindow/Content/CloseBtn", &EquipDialogCtrl::HideEquipWindow);
    AddButtonListener("Image", &EquipDialogCtrl::Hide);
    AddButtonListener("Content/Btn", &EquipDialogCtrl::Hide);
    _equipIndex = 0;
    HideEquipWindow();
    Hide();
}

void EquipDialogCtrl::Show(const Role& role) {
    // Share gives joint ownership of the player's own hero, so slot changes reach it and it stays
    // alive while the dialog holds it. A hero it cannot match leaves _role empty and throws before
    // anything is drawn.
    _role = Game().Share(role);
    if (!_role) throw Failure("{} is none of the player's heroes", Roles().RoleName(role.roleId));
    RefreshRoleInfo();
    Show();
}

// SwitchEquip carries the id of a piece, while ChangeEquip and RemoveEquip carry the index of a
// slot.
void EquipDialogCtrl::AddListener() {
    Events().AddListener(EventText::SwitchEquip, {this, &EquipDialogCtrl::SwitchEquip});
    Events().AddListener(EventText::ChangeEquip, {this, &EquipDialogCtrl::ChangeEquip});
    Events().AddListener(EventText::RemoveEquip, {this, &EquipDialogCtrl::RemoveEquip});
}

void EquipDialogCtrl::RefreshRoleInfo() {
    const RoleManager& roles = Roles();
    const RoleData& record = roles.roleDatas[_role->roleId];
    _roleImage->SetSprite(roles.GetUISprite(_role->roleId));
    _roleName->SetText(_role->IsPlayer() ? "玩家" : record.roleName);

    const RoleAttr attr = roles.GetRoleAttr(*_role);
    _stats.lv->SetText(fmt::format("等级：{}", roles.RoleLevel(*_role)));
    _stats.hp->SetText(fmt::format("血量：{}", attr.hp));
    _stats.atk->SetText(fmt::format("攻击力：{}", attr.atk));
    _stats.def->SetText(fmt::format("防御力：{}", attr.def));
    // Speed is held as a factor and shown as a percentage, so 1.5 reads 150%. Range is scaled by
    // 100 as well, but without the sign.
    _stats.atkSpeed->SetText(fmt::format("攻击速度：{}%", ToInt(attr.atkSpeed * 100)));
    _stats.atkRange->SetText(fmt::format("攻击范围：{}", ToInt(attr.atkRange * 100)));
    _stats.ShowTypes(_role->roleId);

    for (int index = 0; index < static_cast<int>(_slots.size()); ++index) {
        const Slot& slot = _slots[static_cast<std::size_t>(index)];
        const int equipId = SlotOf(index);
        // An id of 0 marks an empty slot. Its images keep the sprites of the last piece, so they
        // have to be hidden.
        const bool worn = equipId > 0;
        if (worn) {
            slot.icon->SetSprite(Items().EquipItemUISprite(equipId));
            slot.frame->SetSprite(Items().EquipLevelSprite(equipId));
        }
        slot.icon->GetNode().SetActive(worn);
        slot.frame->GetNode().SetActive(worn);
        slot.lock->SetActive(worn && Game().EquippedIsLock(equipId));
    }
}

void EquipDialogCtrl::ShowItemList() {
    const SlotInfo& info = slotInfos.at(static_cast<std::size_t>(_equipIndex));
    _equipTitle->SetText(info.title);
    // Pieces are chosen by the kind the slot accepts, so the three 饰品 slots offer the same list
    // under different titles.
    const std::vector<ItemCollection> pieces = Game().GetItemList(info.accepts);
    // The closure holds its own copy of the pieces, so it does not depend on the local list when
    // it runs again later.
    const auto fill = [this, pieces] {
        ItemCells().Fill(*_itemContent, PickerCells(static_cast<int>(pieces.size())), pieces, ItemClickType::装备);
    };
    _none->SetActive(pieces.empty());
    _equipWindow->SetActive(true);
    fill();
    ItemCells().Lend(*_itemContent, fill);
}

void EquipDialogCtrl::SlotClick(int index) {
    // A filled slot takes the way over the bus and arrives at ChangeEquip below, which opens the
    // picker just as the empty slot does here.
    if (SlotOf(index) > 0) return Events().Emit(EventText::ChangeEquip, index);
    _equipIndex = index;
    ShowItemList();
}

void EquipDialogCtrl::SlotPress(int index) {
    // A press on a worn piece opens its detail instead of the picker. An empty slot has no detail,
    // so it behaves as on a click.
    if (const int equipId = SlotOf(index); equipId > 0) return Dialogs().EquipItemChangeDialog(equipId, index);
    _equipIndex = index;
    ShowItemList();
}

void EquipDialogCtrl::SwitchEquip(int equipId) {
    if (!_role || !Items().GetEquipItem(equipId)) return;
    // Wear answers with the reason for a refusal, or an empty string on success. A refusal leaves
    // the picker open for another choice.
    const std::string refused = Game().Wear(*_role, static_cast<std::size_t>(_equipIndex), equipId);
    if (!refused.empty()) return Dialogs().Dialog(refused);
    RefreshRoleInfo();
    HideEquipWindow();
}

void EquipDialogCtrl::ChangeEquip(int index) {
    _equipIndex = index;
    ShowItemList();
}

void EquipDialogCtrl::RemoveEquip(int index) {
    _equipIndex = index;
    if (!_role) return;
    GameManager& game = Game();
    if (!game.HasEmptyBeibaoItem()) return Dialogs().Dialog("仓库已满，无法卸下装备");
    int& slot = SlotOf(index);
    // The slot is cleared only after the inventory has taken the piece, so a failed add leaves it
    // worn. `slot` is a reference into the hero, so setting it to 0 takes the piece off the
    // player's hero itself.
    if (slot > 0 && game.AddEquipItem(slot)) slot = 0;
    RefreshRoleInfo();
}

}  // namespace kelvarin
