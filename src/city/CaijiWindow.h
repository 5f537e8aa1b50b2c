#pragma once

#include <array>

#include "data/player/PlayerState.h"
#include "data/player/Resource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowPool.h"

namespace kelvarin {

// Gathering by hand: buildings that take troops and turn resources into others. The game does not offer it yet, so
// nothing opens these windows; what they already do is what they will do.

/// One gathering building: what it takes and what it gives, and the way to its troops.
class CaijiItem : public Component {
public:
    void Init();
    void Show(int cityId, int buildItemId, int count);
    /// The amounts above 0, each in its cell.
    void ShowGetResources(const ResourceConsume& resources);
    /// The amounts below 0, each in its cell, with their sign.
    void ShowSetResources(const ResourceConsume& resources);
    void HideGetResources();
    void HideSetResources();
    void Hide() { GetNode().SetActive(false); }

private:
    /// Money, wood, iron ore and grain, as the cells are named.
    using Cells = std::array<Text*, 4>;
    static Cells FindCells(Component& row, std::string_view side);
    static void ShowCells(const Cells& cells, const ResourceConsume& resources, bool gains);
    static void HideCells(const Cells& cells);
    void ShowCaijiInfo() const {}

    int _cityId = 0;
    int _buildItemId = 0;
    int _count = 0;
    Text* _title = nullptr;
    Text* _people = nullptr;
    Cells _get{};
    Cells _set{};
};

/// One kind of troop in the allocation: its picture, how many, and the button that assigns it or calls it back.
class CaijiFenpeiItem : public Component {
public:
    void Init();
    void Show(int roleId, int count, bool isFenpei);
    void Hide() { GetNode().SetActive(false); }

private:
    void Click() const;

    int _roleId = 0;
    Image* _roleImage = nullptr;
    Text* _roleName = nullptr;
    Text* _btnText = nullptr;
    /// Offers assigning; otherwise calling back.
    bool _isFenpei = false;
};

class CaijiWindow;

/// The troops of one gathering building, and those that could go there.
class FenpeiWindow : public Component {
public:
    void Init(CaijiWindow& caijiWindow);
    void Show(int cityId, int buildItemId);
    void Hide() { GetNode().SetActive(false); }

    /// The troops at work in this building, by role id. None are, yet.
    ById<int> GetSelectedData(int /*buildItemId*/) const { return {}; }
    /// The troops at work anywhere, by role id.
    ById<int> GetAllSelectedData() const { return {}; }

private:
    void Refresh();
    void Fenpei(int /*roleId*/) {}
    void FenpeiCancel(int /*roleId*/) { Refresh(); }

    CaijiWindow* _caijiWindow = nullptr;
    int _cityId = 0;
    int _buildItemId = 0;
    RowPool<CaijiFenpeiItem> _selecteds;
    RowPool<CaijiFenpeiItem> _ableSelects;
    Text* _selectedTitle = nullptr;
    Text* _ableSelectTitle = nullptr;
};

/// The gathering buildings of a city.
class CaijiWindow : public Component {
public:
    void Init();
    void Hide() { GetNode().SetActive(false); }
    void RefreshCaijiItems() {}
    void CreateCaijiItem(int count) { _caijiItems.Reserve(_caijiItems.Count() + static_cast<std::size_t>(count)); }
    void HideAllCaijiItems() { _caijiItems.HideAll(); }

private:
    void ShowFenpei(int buildItemId) { _fenpeiWindow->Show(_cityId, buildItemId); }

    int _cityId = 0;
    RowPool<CaijiItem> _caijiItems;
    FenpeiWindow* _fenpeiWindow = nullptr;
};

}  // namespace kelvarin
