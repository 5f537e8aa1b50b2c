#pragma once

#include <array>
#include <memory>

#include "data/items/ItemData.h"
#include "data/roles/Role.h"
#include "dialogs/StatBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// What one hero wears: its portrait and combat values over its six slots. A picker below lists the pieces of the
/// inventory that fit a slot; a piece is put on, changed and taken off through the item detail's buttons, on the bus.
class EquipDialogCtrl : public UICtrl {
public:
    /// The six slots in their order, with what the picker of each is titled.
    struct SlotInfo {
        std::string_view node;
        std::string_view title;
        ItemType accepts;
    };
    static constexpr std::array<SlotInfo, 6> slotInfos{{{"Wuqi", "武器", ItemType::武器},
                                                        {"Fangju", "防具", ItemType::防具},
                                                        {"Xiezi", "鞋子", ItemType::鞋子},
                                                        {"Shipin1", "饰品1", ItemType::饰品},
                                                        {"Shipin2", "饰品2", ItemType::饰品},
                                                        {"Shipin3", "饰品3", ItemType::饰品}}};

    void Init() override;
    using UICtrl::Show;
    /// `role` is the hero itself, or one of the recruited heroes, not a copy: what changes here changes the player.
    void Show(const Role& role);
    void AddListener();

    int EquipIndex() const { return _equipIndex; }

private:
    /// The parts of one equipment slot: the worn piece's icon, its quality frame and its lock mark.
    struct Slot {
        Image* icon = nullptr;
        Image* frame = nullptr;
        Node* lock = nullptr;
    };

    void RefreshRoleInfo();
    void ShowItemList();
    void HideEquipWindow() { _equipWindow->SetActive(false); }
    void SlotClick(int index);
    void SlotPress(int index);
    void SwitchEquip(int equipId);
    void ChangeEquip(int index);
    void RemoveEquip(int index);
    int& SlotOf(int index) const { return (*_role).*Role::slots.at(static_cast<std::size_t>(index)); }

    std::shared_ptr<Role> _role;
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    StatBox _stats;
    std::array<Slot, 6> _slots{};
    Node* _equipWindow = nullptr;
    Text* _equipTitle = nullptr;
    Node* _itemContent = nullptr;
    /// Says why the picker is empty.
    Node* _none = nullptr;
    int _equipIndex = 0;
};

}  // namespace kelvarin
