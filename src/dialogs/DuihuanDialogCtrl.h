#pragma once

#include "dialogs/ListDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// One trade: the item it gives, in the frame of its quality, with how many; what it costs and how many of that the
/// player holds; and the button, or the note that there are too few.
class DuihuanItem : public ListRow {
public:
    void Init();
    void Show(int duihuanId);
    /// Asks the dialog to make the trade.
    void DuihuanClick() const { Report(EventText::DuihuanClick); }
    /// The detail of the item it gives, to look at only.
    void ShowDuihuanItem() const;

private:
    Image* _frame = nullptr;
    Image* _itemImage = nullptr;
    Text* _itemCount = nullptr;
    Text* _name = nullptr;
    Image* _needImage = nullptr;
    Text* _count = nullptr;
    Text* _needCount = nullptr;
    Node* _btn = nullptr;
    Node* _desc = nullptr;
};

/// Every trade of the exchange table, in its order: so many of one item for another. Equipment comes at 传说, one
/// piece a trade. What is paid is taken only once what it buys is in the inventory.
class DuihuanDialogCtrl : public ListDialog<DuihuanItem> {
public:
    void Init() override;
    void AddListener();
    void Show() override { Refresh(); }
    void Refresh();

private:
    void Duihuan(int duihuanId);
};

}  // namespace kelvarin
