#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

/// The item cells that all grids share. A grid hides them all, has as many made as it lacks, and shows its entries in
/// them by index, which takes them out of the grid that had them before. The pool never shrinks.
///
/// `Cell` is the component on "Prefabs/UI/Pendant/ItemItem", with `Init`, `Show` and `SelectShow`.
template <class Cell>
class ItemCellPool {
public:
    int ItemCount() const { return static_cast<int>(_items.size()); }

    void HideItemItems() {
        for (const Ref<Cell>& cell : _items)
            if (cell) cell->GetNode().SetActive(false);
    }

    void CreateItemItem(int count) {
        for (; count > 0; --count) _items.push_back(MakeCell());
    }

    /// A null entry shows an empty cell.
    void ItemItemShow(int index, const auto& itemCollection, Node& content, auto itemClickType) {
        Place(index, content).Show(itemCollection, itemClickType);
    }

    void SelectItemShow(int index, const auto& itemCollection, Node& content, auto selectItemCallBack) {
        Place(index, content).SelectShow(itemCollection, std::move(selectItemCallBack));
    }

private:
    static Cell* MakeCell() {
        Cell& cell = Instantiate("Prefabs/UI/Pendant/ItemItem", UIMgr::Instance().EmptyLayer()).Get<Cell>();
        cell.Init();
        return &cell;
    }

    Cell& Place(int index, Node& content) {
        Ref<Cell>& cell = _items.at(static_cast<size_t>(index));
        // A cell rests where it was last shown, and so goes down with that window when the scene changes.
        if (!cell) cell = MakeCell();
        Node& node = cell->GetNode();
        node.SetParent(content);
        node.SetSiblingIndex(static_cast<size_t>(index));
        node.scale = {1, 1};
        return *cell;
    }

    std::vector<Ref<Cell>> _items;
};

}  // namespace kelvarin
