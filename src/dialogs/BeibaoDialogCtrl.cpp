/*
 * Shows the inventory by tab, tidies it and sells from it in bulk. A tab's rule in `tabs` supplies
 * its list, count label and empty note, and ShowTab turns them into the grid while remembering the
 * tab for later redraws. The selling window filters the same inventory by its ticked kinds and
 * qualities, deletes what matches, pays the sum and emits RefreshBeibao, which leads back to
 * ShowTab once AddListener has run. Tidying rewrites the inventory in place and redraws directly.
 */
#include "dialogs/BeibaoDialogCtrl.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

using BeibaoType = BeibaoDialogCtrl::BeibaoType;

/// What a tab lists, in inventory order, what its count line says before the number, and why it may be empty.
struct TabRule {
    // Has to equal the row's position in `tabs`, since ShowTab uses the type as the index.
    BeibaoType type;
    std::string_view nav;
    std::string_view countLabel;
    // Returns its list by value, so a tab draws from a copy. Being a plain function pointer, it
    // takes only lambdas without captures.
    std::vector<ItemCollection> (*list)();
    std::string_view empty;
};

constexpr TabRule tabs[] = {
    {BeibaoType::全部, "Content/Nav/BeibaoItem", "", [] { return Game().items; },
     "仓库是空的：探索、挑战和商店会带来物品"},
    {BeibaoType::装备, "Content/Nav/BeibaoItem1", "装备：", [] { return Game().GetEquipList(false); },
     "没有装备：穿在身上的装备不放在仓库里"},
    {BeibaoType::宝石, "Content/Nav/BeibaoItem2", "宝石：", [] { return Game().GetBaoshiList(); },
     "没有打孔石、强化石或宝石"},
    {BeibaoType::转职证, "Content/Nav/BeibaoItem3", "转职证：", [] { return Game().GetTransferList(); },
     "没有转职证：探索与商店有时会给出"},
    {BeibaoType::材料, "Content/Nav/BeibaoItem4", "材料：", [] { return Game().GetCailiaoList(); },
     "没有材料：探索会带来材料"},
};

constexpr std::string_view filledHint = "点击物品查看详情，可以出售或锁定";

/// The groups of tidying, in the order they end up in.
enum class Group { 装备, 宝石, 转职证, 材料, 其他 };

// The equip id decides first: from 1 up the entry is equipment, and its item id is not looked at.
// Types without a case of their own end up in 其他, the last group.
Group GroupOf(const ItemCollection& entry) {
    if (entry.equipId >= 1) return Group::装备;
    switch (Items().GetItemType(entry.itemId)) {
        case ItemType::打孔:
        case ItemType::强化:
        case ItemType::宝石: return Group::宝石;
        case ItemType::转职证: return Group::转职证;
        case ItemType::材料: return Group::材料;
        default: return Group::其他;
    }
}

ItemLevel QualityOf(const ItemCollection& entry) {
    return entry.equipId >= 1 ? Items().GetEquipLevel(entry.equipId) : Items().itemDatas[entry.itemId].itemLevel;
}

/// The kinds that bulk selling offers: the toggle's name and the item types it takes.
struct SellKind {
    std::string_view name;
    ItemType first;
    ItemType last;
};

// Both ends of a range count, so 宝石 takes each type numbered from 打孔 to 宝石. A name is also the
// name of the toggle's node, and a row's position is its index in `_kinds`, whose size has to grow
// with this table.
constexpr SellKind kinds[] = {
    {"武器", ItemType::武器, ItemType::武器},       {"防具", ItemType::防具, ItemType::防具},
    {"鞋子", ItemType::鞋子, ItemType::鞋子},       {"饰品", ItemType::饰品, ItemType::饰品},
    {"宝石", ItemType::打孔, ItemType::宝石},       {"材料", ItemType::材料, ItemType::材料},
    {"转职证", ItemType::转职证, ItemType::转职证},
};

bool AnyOn(std::span<Toggle* const> toggles) {
    return std::ranges::any_of(toggles, &Toggle::IsOn);
}

}  // namespace

// Bulk selling

void RemoveItemWindow::Init(BeibaoDialogCtrl& beibaoDialogCtrl) {
    _beibaoDialog = &beibaoDialogCtrl;
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        _kinds[kind] = &Get<Toggle>(fmt::format("Content/ItemType/{}", kinds[kind].name));
    // A toggle sits at the number of its quality, which is how Selects finds it again.
    for (std::size_t level = 0; level < _levels.size(); ++level)
        _levels[level] = &Get<Toggle>(fmt::format("Content/ItemLevel/{}", Name(static_cast<ItemLevel>(level))));
    Get<Button>("Content/RemoveBtn").onClick.Add([this] { RemoveClick(); });
    Get<Button>("Content/CloseBtn").onClick.Add([this] { Hide(); });
    Hide();
}

void RemoveItemWindow::Show() {
    for (Toggle* toggle : _kinds) toggle->SetOn(false);
    for (Toggle* toggle : _levels) toggle->SetOn(false);
    GetNode().SetActive(true);
}

void RemoveItemWindow::RemoveClick() {
    if (!AnyOn(_kinds)) return Dialogs().Dialog("请选择物品类型");
    if (!AnyOn(_levels)) return Dialogs().Dialog("请选择物品品质");
    // The answer comes later, so the callback holds a Ref and tests it, in case the window is gone
    // by then.
    Dialogs().Confirm(
        "是否确定出售？",
        [window = Ref<RemoveItemWindow>(this)](int index) {
            if (window) window->Remove(index);
        },
        0);
}

// A lock overrides the ticks. The quality has to fall within the six toggles, as `at` throws for
// an index beyond them.
bool RemoveItemWindow::Selects(const ItemCollection& entry) const {
    if (entry.isLock || !_levels.at(Index(Items().GetItemLevel(entry)))->IsOn()) return false;
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        if (_kinds[kind]->IsOn() && entry.itemType >= kinds[kind].first && entry.itemType <= kinds[kind].last)
            return true;
    return false;
}

void RemoveItemWindow::Remove(int /*index*/) {
    int total = 0;
    // From the last entry, so that a removal leaves the entries still to come where they were.
    for (std::size_t i = Game().items.size(); i-- > 0;) {
        // Passes over positions that no longer exist if a deletion took more than one entry: with
        // 5 entries, should two go at i = 4, then 3 are left and i = 3 is skipped.
        if (i >= Game().items.size()) continue;
        // A copy, because the deletion below changes the vector that a reference would point into.
        const ItemCollection entry = Game().items[i];
        if (!Selects(entry)) continue;
        total = Sum(total, Items().GetJinqian(entry));
        if (Items().IsEquip(entry.itemType))
            Game().DeleteEquip(entry.equipId);
        else
            Game().DeleteItem(entry.itemId);
    }
    Dialogs().Prompt("出售成功");
    if (total > 0) {
        // Paid once as a sum after the loop, so the player gets one message instead of one for
        // each entry.
        Game().AddResource(ResourceType::金钱, total);
        Dialogs().Text(fmt::format("获得金钱 x {}", total));
    }
    Events().Emit(EventText::RefreshBeibao);
}

// The inventory

void BeibaoDialogCtrl::Init() {
    UICtrl::Init();
    for (const TabRule& tab : tabs) {
        BeibaoItem& nav = Get<BeibaoItem>(tab.nav);
        nav.Init([this, type = tab.type] { ShowTab(type); });
        _navs[Index(tab.type)] = &nav;
    }
    _count = &Get<Text>("Content/Count");
    _content = &ViewNode("Content/ScrollView/Viewport/Content");
    _title = &Get<Text>("Content/Title/Text");
    _hint = &Get<Text>("Content/Hint");
    BindCloseButtons();
    AddButtonListener("Content/RemoveBtn", &BeibaoDialogCtrl::Remove);
    AddButtonListener("Content/ZhengliBtn", &BeibaoDialogCtrl::Zhengli);
    _removeItemWindow = &Get<RemoveItemWindow>("Window/RemoveItemWindow");
    _removeItemWindow->Init(*this);
    Hide();
}

void BeibaoDialogCtrl::Show() {
    _title->SetText("仓 库");
    ShowTab(BeibaoType::全部);
}

void BeibaoDialogCtrl::AddListener() {
    Events().AddListener(EventText::RefreshBeibao, {this, &BeibaoDialogCtrl::RefreshBeibao});
}

void BeibaoDialogCtrl::ShowTab(BeibaoType beibaoType) {
    _beibaoType = beibaoType;
    const TabRule& tab = tabs[Index(beibaoType)];
    SelectTab({_navs[0], _navs[1], _navs[2], _navs[3], _navs[4]}, _navs[Index(beibaoType)]);
    const std::vector<ItemCollection> entries = tab.list();
    // 全部 sets the number against the room, as in "12 / 50"; the other tabs put their label before
    // it, as in "装备：3".
    _count->SetText(beibaoType == BeibaoType::全部 ? fmt::format("{} / {}", entries.size(), Game().MaxItemCount())
                                                   : fmt::format("{}{}", tab.countLabel, entries.size()));
    _hint->SetText(entries.empty() ? tab.empty : filledHint);
    ShowItems(entries);
}

void BeibaoDialogCtrl::ShowItems(const std::vector<ItemCollection>& entries) {
    ItemCells().Fill(*_content, Game().MaxItemCount(), entries, ItemClickType::可删除);
    // A reward shown over the inventory takes the cells; when it closes they come back here.
    ItemCells().Lend(*_content, [this] { ShowTab(_beibaoType); });
    UICtrl::Show();
}

void BeibaoDialogCtrl::RefreshBeibao() {
    // A closed grid needs no redraw, because Show builds it anew. The check also matters because
    // ShowTab ends in UICtrl::Show, which would open the dialog.
    if (GetNode().IsActiveInHierarchy()) ShowTab(_beibaoType);
}

void BeibaoDialogCtrl::Zhengli() {
    std::array<std::vector<ItemCollection>, Index(Group::其他) + 1> groups;
    // The entries are copied into their groups before the inventory is cleared, so the loop below
    // can put them all back.
    for (const ItemCollection& entry : Game().items) groups[Index(GroupOf(entry))].push_back(entry);
    Game().items.clear();
    for (auto& group : groups) {
        // Lowest quality first, and equals keep their order. A 材料, then an 装备 of quality 2, then
        // an 装备 of quality 0 become the 装备 of 0, the 装备 of 2 and the 材料.
        std::ranges::stable_sort(group, {}, QualityOf);
        Game().items.insert(Game().items.end(), group.begin(), group.end());
    }
    RefreshBeibao();
}

void BeibaoDialogCtrl::Remove() {
    _removeItemWindow->Show();
}

}  // namespace kelvarin
