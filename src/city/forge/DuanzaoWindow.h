#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

class BeibaoItem;
class Dakong;
class Hecheng;
class Qianghua;
class Xiangqian;
class XiangqianWindow;
class Zaichu;
class ZaichuWindow;

class DuanzaoWindow;

/// A panel of the forge, made with the window and shown and hidden by it.
class DuanzaoPanel : public Component {
public:
    /// Finds what the panel shows and binds its buttons; the panel ends hidden.
    virtual void Init(DuanzaoWindow& duanzaoWindow) = 0;
    virtual void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

protected:
    DuanzaoWindow* _duanzaoWindow = nullptr;
};

/// A tab that works on one chosen piece: the picker that chooses it, and its frame with its picture and name, which a
/// tap opens in detail. Every showing starts with nothing chosen.
class PieceTab : public DuanzaoPanel {
public:
    void Show() override;
    /// What the picker chose.
    void SelectEquip(int equipId);
    virtual void Refresh() = 0;

protected:
    /// `piece` is the child with the frame, and `picker` opens this tab's picker.
    void BindPiece(DuanzaoWindow& duanzaoWindow, std::string_view piece, void (DuanzaoWindow::*picker)());
    /// Shows the chosen piece, or no frame when there is none, and returns it. A piece that has gone meanwhile counts
    /// as none.
    const EquipItem* ShowPiece();
    /// The line under the piece.
    virtual std::string PieceName(const EquipItem& piece) const;

    int _equipId = 0;

private:
    Image* _itemBg = nullptr;
    Image* _itemImage = nullptr;
    Text* _name = nullptr;
};

/// The forge: its four tabs (strengthening, punching sockets, setting and taking out gems, combining them), and what
/// they share: the tab row with its arrows, the switch that lets the pickers list what the heroes wear, the one picker
/// of pieces and gems, and the two windows of the gem tab.
class DuanzaoWindow : public UICtrl {
public:
    /// The tab shown. 镶嵌 shows the socket panel; `Zaichu` is no tab of its own.
    enum class DuanzaoType { Qianghua, Dakong, Xiangqian, Hecheng, Zaichu };

    DuanzaoType duanzaoType = DuanzaoType::Qianghua;

    void Init() override;
    /// Always opens on strengthening, with nothing chosen and the worn pieces left out.
    void Show() override;
    void RefreshWindow();

    void QianghuaShow() { ShowTab(DuanzaoType::Qianghua); }
    void DakongShow() { ShowTab(DuanzaoType::Dakong); }
    void ZaichuShow() { ShowTab(DuanzaoType::Xiangqian); }
    void HechengShow() { ShowTab(DuanzaoType::Hecheng); }
    void XiangqianShow() { ShowTab(DuanzaoType::Xiangqian); }
    void ArrowRight();
    void ArrowLeft();
    void ToggleClick(bool on);

    // The pickers
    void QianghuaItemShow();
    void DakongItemShow();
    void ZaichuItemShow();
    void XiangqianItemShow();
    /// Only the older gem panel, which nothing shows, opens this one.
    void XiangqianEquipShow();
    void ItemWindowHide();

    // What the pickers chose
    void SelectQianghuaEquip(int equipId);
    void SelectDakongEquip(int equipId);
    void SelectZaichuEquip(int equipId);
    void SelectXiangqianEquip(int equipId);
    void SelectXiangqianItem(int itemId);

    void ZaichuWindowShow(int equipId, int slotIndex);
    void XiangqianWindowShow(int equipId, int slotIndex);

private:
    void ShowTab(DuanzaoType type);
    void HideAllWindows();
    void HideAllNav();
    /// Lists the entries in the picker's cells, with the title and what a choice is handed to. `none` says why the
    /// list is empty.
    void ShowPicker(std::string_view title, std::string_view none, std::vector<ItemCollection> entries,
                    void (DuanzaoWindow::*result)(int));
    std::vector<ItemCollection> EquipList() const;

    Text* _title = nullptr;
    Qianghua* _qianghua = nullptr;
    Dakong* _dakong = nullptr;
    Xiangqian* _xiangqian = nullptr;
    Hecheng* _hecheng = nullptr;
    Zaichu* _zaichu = nullptr;
    BeibaoItem* _qianghuaBtn = nullptr;
    BeibaoItem* _dakongBtn = nullptr;
    BeibaoItem* _xiangqianBtn = nullptr;
    BeibaoItem* _hechengBtn = nullptr;
    ZaichuWindow* _zaichuWindow = nullptr;
    XiangqianWindow* _xiangqianWindow = nullptr;
    Toggle* _showBodyEquip = nullptr;
    Node* _itemWindow = nullptr;
    Text* _itemTitle = nullptr;
    Node* _itemContent = nullptr;
    Text* _itemNone = nullptr;
};

}  // namespace kelvarin
