#pragma once

#include <functional>
#include <optional>

#include "data/items/ItemData.h"
#include "engine/core/Service.h"
#include "widgets/ItemCellPool.h"

namespace kelvarin {

class Image;
class Text;

/// What tapping an item cell does.
enum class ItemClickType { 仅查看, 装备, 选择, 可删除 };

/// What an item picker is told: the equip id of a piece, or else the item id.
using SelectItemCallBack = std::function<void(int id)>;

/// Opens the detail of a tapped cell. The dialogs provide it; without them a tap shows nothing.
class ItemCellOpener : public Service<ItemCellOpener> {
public:
    virtual void OpenItemCell(const ItemCollection& entry, ItemClickType clickType,
                              const SelectItemCallBack& select) = 0;

protected:
    ~ItemCellOpener() = default;
};

/// One cell of an item grid: the item's picture in the frame of its quality, its count and its lock.
class ItemItem : public Component {
public:
    void Init();
    /// Nothing shows an empty cell.
    void Show(const std::optional<ItemCollection>& itemCollection, ItemClickType itemClickType);
    void SelectShow(const std::optional<ItemCollection>& itemCollection, SelectItemCallBack selectItemCallBack);
    /// Keeps what it showed until it is shown again.
    void Hide() { GetNode().SetActive(false); }

    const std::optional<ItemCollection>& Entry() const { return _itemCollection; }

private:
    void Click();

    Image* _itemImage = nullptr;
    Image* _frame = nullptr;
    Text* _count = nullptr;
    Node* _lock = nullptr;
    std::optional<ItemCollection> _itemCollection;
    ItemClickType _itemClickType = ItemClickType::仅查看;
    SelectItemCallBack _selectItemCallBack;
};

/// The cells that every item grid borrows.
ItemCellPool<ItemItem>& ItemCells();

}  // namespace kelvarin
