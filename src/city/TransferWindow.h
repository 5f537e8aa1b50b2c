#pragma once

#include "data/items/ItemData.h"
#include "dialogs/SkillItem.h"
#include "dialogs/StatBox.h"
#include "framework/ui/RowPool.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// One class certificate of the hero's race, with how many the player holds; a tap shows the class it leads to.
class TransferItem : public Component {
public:
    void Init();
    void Show(const ItemCollection& itemCollection, bool isSelected);
    void RefreshSelected();
    void Hide() { GetNode().SetActive(false); }

private:
    void SelectTransfer() const;

    ItemCollection _itemCollection;
    bool _isSelected = false;
    Image* _itemBgImage = nullptr;
    Image* _itemImage = nullptr;
    Text* _itemCount = nullptr;
    Node* _selectedImage = nullptr;
};

/// Changing the hero's class. It shows the present class, or the class of a picked certificate compared value by value
/// with the present one; a change spends the certificate, and the way back to 勇者 is free.
class TransferWindow : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void Refresh();
    void RefreshSkill();
    void LoadTransferItems();

private:
    void TransformItemClick(int itemId);
    void ReturnClick();
    static void IconClick();
    void TransferClick();
    void TransferToClass();
    void YongzheClick();
    void TransferYongzhe();
    void ShowOwnValues();
    void ShowComparison(int targetId);

    /// The class shown.
    int _roleId = 0;
    /// The picked certificate; 0 for none.
    int _itemId = 0;
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Text* _roleDesc = nullptr;
    Image* _raceImage = nullptr;
    Text* _raceText = nullptr;
    Image* _positionImage = nullptr;
    Text* _positionText = nullptr;
    StatBox _stats;
    RowPool<SkillItem> _skillItems;
    RowPool<TransferItem> _transferItems;
    Text* _transferInfo = nullptr;
    /// Says that the class shown has no skill.
    Node* _noSkill = nullptr;
};

}  // namespace kelvarin
