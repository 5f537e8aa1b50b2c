#pragma once

#include <functional>
#include <vector>

#include "engine/templates/Template.h"
#include "framework/Param.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

/// The cells of a picker: whole rows, always with room after the last entry, and at least four rows.
inline int PickerCells(int entries) {
    return std::max(Param::itemRowCount * (entries / Param::itemRowCount + 1), Param::itemRowCount * 4);
}

/// The item cells that all grids share. A grid hides them all, has as many made as it lacks, and shows its entries in
/// them by index, which takes them out of the grid that had them before. The pool never shrinks.
///
/// A grid that is open when another takes its cells over gets them back when that one closes: a grid says so with
/// `Lend`, giving the fill that shows it again.
///
/// `Cell` is the component on "Prefabs/UI/Pendant/ItemItem", with `Init`, `Show` and `SelectShow`.
template <class Cell>
class ItemCellPool {
public:
    ItemCellPool() = default;
    ItemCellPool(const ItemCellPool&) = delete;
    ItemCellPool& operator=(const ItemCellPool&) = delete;
    ~ItemCellPool() {
        for (const Ref<Lease>& lease : _leases)
            if (lease) lease->pool = nullptr;
    }

    /// `grid` shows the cells from now on, and `refill` shows them there again. When the grid is closed, the latest of
    /// the grids before it that is still open is refilled.
    void Lend(Node& grid, std::function<void()> refill) {
        std::erase_if(_borrowers, [&](const Borrower& borrower) { return borrower.grid.Get() == &grid; });
        _borrowers.push_back({&grid, std::move(refill)});
        if (!grid.GetComponent<Lease>()) {
            Lease& lease = grid.AddComponent<Lease>();
            lease.pool = this;
            _leases.push_back(&lease);
        }
    }

    /// Fills `count` cells of `grid` with `entries` in order, and empty ones past their end. A tap on a cell does what
    /// `mode` says: a click type, or for a picker the callback that is told what was chosen.
    template <class Entries, class Mode>
    void Fill(Node& grid, int count, const Entries& entries, const Mode& mode) {
        HideItemItems();
        if (count > ItemCount()) CreateItemItem(count - ItemCount());
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (index < std::size(entries))
                CellShow(i, std::optional(entries[index]), grid, mode);
            else
                CellShow(i, std::optional<std::decay_t<decltype(entries[0])>>(), grid, mode);
        }
    }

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
    void CellShow(int index, const auto& itemCollection, Node& content, const auto& mode) {
        if constexpr (std::is_invocable_v<decltype(mode), int>)
            SelectItemShow(index, itemCollection, content, mode);
        else
            ItemItemShow(index, itemCollection, content, mode);
    }

    /// A grid that lent the cells out, and how to fill them again once it is on top again.
    struct Borrower {
        Ref<Node> grid;
        std::function<void()> refill;
    };

    /// Tells the pool when its grid closes.
    class Lease : public Component {
    public:
        ItemCellPool* pool = nullptr;
        void OnDisable() override {
            if (pool) pool->Closed(GetNode());
        }
    };

    void Closed(const Node& grid) {
        const bool wasShowing = !_borrowers.empty() && _borrowers.back().grid.Get() == &grid;
        std::erase_if(_borrowers, [&](const Borrower& borrower) { return borrower.grid.Get() == &grid; });
        if (!wasShowing) return;
        while (!_borrowers.empty()) {
            Borrower& below = _borrowers.back();
            if (below.grid && below.grid->IsActiveInHierarchy()) {
                // The refill lends again, which puts the grid back on top.
                auto refill = below.refill;
                refill();
                return;
            }
            _borrowers.pop_back();
        }
    }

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
    std::vector<Borrower> _borrowers;
    std::vector<Ref<Lease>> _leases;
};

}  // namespace kelvarin
