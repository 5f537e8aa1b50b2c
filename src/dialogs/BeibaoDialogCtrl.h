#pragma once

#include "data/items/ItemData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UICtrl.h"
#include "widgets/Tabs.h"

namespace kelvarin {

class BeibaoDialogCtrl;

/// Sells, after one question, every unlocked entry of the inventory whose kind and quality are both ticked.
class RemoveItemWindow : public Component {
public:
    void Init(BeibaoDialogCtrl& beibaoDialogCtrl);
    /// Opens with nothing ticked.
    void Show();
    void Hide() { GetNode().SetActive(false); }

private:
    void RemoveClick();
    void Remove(int index);
    bool Selects(const ItemCollection& entry) const;

    BeibaoDialogCtrl* _beibaoDialog = nullptr;
    /// 武器, 防具, 鞋子, 饰品, 宝石, 材料, 转职证, in the order of `kinds` in the source.
    std::array<Toggle*, 7> _kinds{};
    /// 普通 to 传说.
    std::array<Toggle*, 6> _levels{};
};

/// The inventory as a grid of cells as large as its room, under five tabs. A tap on a cell offers selling and
/// locking. Tidying sorts the inventory itself by kind and quality; bulk selling opens its panel inside this dialog.
/// Every change of an entry announces itself on the bus, and the open grid redraws.
class BeibaoDialogCtrl : public UICtrl {
public:
    enum class BeibaoType { 全部, 装备, 宝石, 转职证, 材料 };

    void Init() override;
    /// Always on 全部.
    void Show() override;
    void AddListener();

    BeibaoType Tab() const { return _beibaoType; }

private:
    void ShowTab(BeibaoType beibaoType);
    void ShowItems(const std::vector<ItemCollection>& entries);
    void RefreshBeibao();
    void Zhengli();
    void Remove();

    Node* _content = nullptr;
    Text* _title = nullptr;
    Text* _count = nullptr;
    Text* _hint = nullptr;
    std::array<BeibaoItem*, 5> _navs{};
    BeibaoType _beibaoType = BeibaoType::全部;
    RemoveItemWindow* _removeItemWindow = nullptr;
};

}  // namespace kelvarin
