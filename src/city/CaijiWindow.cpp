/*
 * Shows gathering buildings with what they yield and use up, and a second window that divides the
 * troops between one building and the free ones. A building's button emits FenpeiWindow with its
 * id; CaijiWindow adds its city and opens the allocation, whose Refresh fills the two lists. The
 * rows of those lists know nothing of their window and report a tap as Fenpei or FenpeiCancel with
 * the role's id.
 */
#include "city/CaijiWindow.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

namespace {

// The order must match Amounts below, because cells and amounts are paired by index: iron ore is 2
// in both. The names are also node names in the row's prefab, so they cannot be changed here
// alone.
constexpr std::array<std::string_view, 4> cellNames{"金钱", "木材", "铁矿", "食物"};

std::array<int, 4> Amounts(const ResourceConsume& resources) {
    return {resources.jinqian, resources.mucai, resources.tiekuang, resources.liangshi};
}

}  // namespace

void CaijiItem::Init() {
    _title = &Get<Text>("Title");
    _people = &Get<Text>("Count");
    _get = FindCells(*this, "Get");
    _set = FindCells(*this, "Set");
    // The id is read at the tap, so a reused row opens the allocation of the building it shows by
    // then.
    Get<Button>("Btn").onClick.Add([this] { Events().Emit(EventText::FenpeiWindow, _buildItemId); });
    Get<Button>("Icon").onClick.Add([this] { ShowCaijiInfo(); });
    Hide();
}

CaijiItem::Cells CaijiItem::FindCells(Component& row, std::string_view side) {
    Cells cells{};
    // For the side "Get" and the first name this finds "Get/Resources/金钱/Text".
    for (std::size_t i = 0; i < cellNames.size(); ++i)
        cells[i] = &row.Get<Text>(fmt::format("{}/Resources/{}/Text", side, cellNames[i]));
    return cells;
}

void CaijiItem::Show(int cityId, int buildItemId, int count) {
    _cityId = cityId;
    _buildItemId = buildItemId;
    _count = count;
    _title->SetText(Cities().BuildItemName(buildItemId));
    _people->SetText(fmt::format("x {}", count));
    GetNode().SetActive(true);
}

void CaijiItem::ShowGetResources(const ResourceConsume& resources) {
    ShowCells(_get, resources, true);
}

void CaijiItem::ShowSetResources(const ResourceConsume& resources) {
    ShowCells(_set, resources, false);
}

// Cells that do not apply are passed over, not hidden. A row that receives new amounts therefore
// needs HideGetResources or HideSetResources first, or old numbers stay beside the new ones.
void CaijiItem::ShowCells(const Cells& cells, const ResourceConsume& resources, bool gains) {
    const std::array<int, 4> amounts = Amounts(resources);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With money 5, wood -3 and the rest 0, the gains show 5 for money and the costs show -3
        // for wood. A 0 appears on neither side.
        if (gains ? amounts[i] <= 0 : amounts[i] >= 0) continue;
        cells[i]->SetText(std::to_string(amounts[i]));
        // The text's parent is the whole cell of that resource, so it is the parent that is
        // switched on here and off in HideCells.
        cells[i]->GetNode().Parent()->SetActive(true);
    }
}

void CaijiItem::HideGetResources() {
    HideCells(_get);
}

void CaijiItem::HideSetResources() {
    HideCells(_set);
}

void CaijiItem::HideCells(const Cells& cells) {
    for (Text* cell : cells) cell->GetNode().Parent()->SetActive(false);
}

void CaijiFenpeiItem::Init() {
    _roleImage = &Get<Image>("Icon");
    _roleName = &Get<Text>("RoleName");
    _btnText = &Get<Text>("Btn/Text");
    Get<Button>("Btn").onClick.Add([this] { Click(); });
    Hide();
}

void CaijiFenpeiItem::Show(int roleId, int count, bool isFenpei) {
    _roleId = roleId;
    // This flag chooses the button's label here and the event in Click, so the two agree.
    _isFenpei = isFenpei;
    _roleImage->SetSprite(Roles().GetUISprite(roleId));
    _roleName->SetText(fmt::format("{} x {}", Roles().RoleName(roleId), count));
    _btnText->SetText(isFenpei ? "分配" : "取消");
    GetNode().SetActive(true);
}

void CaijiFenpeiItem::Click() const {
    Events().Emit(_isFenpei ? EventText::Fenpei : EventText::FenpeiCancel, _roleId);
}

void FenpeiWindow::Init(CaijiWindow& caijiWindow) {
    _caijiWindow = &caijiWindow;
    _selecteds.Bind(At("Content/SelectedBox/ScrollView/Viewport/Content"), "Prefabs/UI/City/Caiji/CaijiFenpeiItem");
    _ableSelects.Bind(At("Content/AbleSelectBox/ScrollView/Viewport/Content"), "Prefabs/UI/City/Caiji/CaijiFenpeiItem");
    _selectedTitle = &Get<Text>("Content/SelectedBox/Title/Text");
    _ableSelectTitle = &Get<Text>("Content/AbleSelectBox/Title/Text");
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Events().AddListener(EventText::Fenpei, {this, &FenpeiWindow::Fenpei});
    Events().AddListener(EventText::FenpeiCancel, {this, &FenpeiWindow::FenpeiCancel});
    Hide();
}

void FenpeiWindow::Show(int cityId, int buildItemId) {
    _cityId = cityId;
    _buildItemId = buildItemId;
    // The lists are filled for the new building before the window becomes visible.
    Refresh();
    GetNode().SetActive(true);
}

// The left list shows the troops of this building, the other those that are free. Free troops are
// what the player owns less what is at work in any building, not just in this one, so that nobody
// can be offered twice.
void FenpeiWindow::Refresh() {
    const ById<int> assigned = GetSelectedData(_buildItemId);
    const ById<int> assignedAnywhere = GetAllSelectedData();
    std::vector<Army> free;
    for (Army army : CountTroops(Game().roleIds)) {
        if (const auto there = assignedAnywhere.find(army.roleId); there != assignedAnywhere.end())
            army.count -= there->second;
        // Of five owned with two at work, three are offered; with all five at work the role is
        // left out.
        if (army.count > 0) free.push_back(army);
    }
    _selecteds.Fill(assigned,
                    [](CaijiFenpeiItem& row, const auto& entry) { row.Show(entry.first, entry.second, false); });
    _ableSelects.Fill(free, [](CaijiFenpeiItem& row, const Army& army) { row.Show(army.roleId, army.count, true); });
}

void CaijiWindow::Init() {
    _caijiItems.Bind(At("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Caiji/CaijiItem");
    BindCloseButtons(GetNode(), [this] { Hide(); });
    _fenpeiWindow = &Get<FenpeiWindow>("FenpeiWindow");
    // The allocation window is set up before the listener below can open it, since Show fills
    // lists that Init binds.
    _fenpeiWindow->Init(*this);
    Events().AddListener(EventText::FenpeiWindow, {this, &CaijiWindow::ShowFenpei});
    Hide();
}

}  // namespace kelvarin
