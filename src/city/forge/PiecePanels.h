#pragma once

#include <string>
#include <string_view>

#include "city/forge/DuanzaoWindow.h"
#include "data/items/DuanzaoManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace kelvarin {

/// What one attempt at the anvil costs, as strengthening and punching show it: the stone of the piece's quality with
/// the number held, and the iron ore held against the iron ore needed. A tap on the stone tells what it is.
class StoneCost {
public:
    /// Finds the block "CailiaoContent" of a panel.
    void Bind(const Component& panel);
    void Show(const QianghuaData& row, int tiekuang);
    void SetActive(bool active) const { _cailiaoContent->SetActive(active); }

private:
    Node* _cailiaoContent = nullptr;
    Image* _cailiaoBg = nullptr;
    Image* _cailiaoImage = nullptr;
    Text* _cailiaoText = nullptr;
    /// Shows the iron ore.
    Text* _hunshiText = nullptr;
    int _itemId = 0;
};

/// A tab that works one chosen piece at the anvil, one attempt a tap: each attempt uses up a stone of the piece's
/// quality and iron ore, and comes off by its odds. Strengthening and punching differ only in what they count, up to
/// where, and what an attempt does.
class PiecePanel : public DuanzaoPanel {
public:
    /// Starts with nothing chosen.
    void Show() override;
    /// What the picker chose.
    void SelectEquip(int equipId);
    void Refresh();

protected:
    /// `piece` is the child that holds the piece's frame.
    void Bind(DuanzaoWindow& duanzaoWindow, std::string_view piece);

    /// The level of strengthening, or the number of sockets.
    virtual int Step(const EquipItem& piece) const = 0;
    virtual int StepMax() const = 0;
    virtual const QianghuaData& Row(ItemLevel itemLevel) const = 0;
    virtual int Tiekuang(const QianghuaData& row, int step) const = 0;
    virtual int Rate(const QianghuaData& row, int step) const = 0;
    /// What the panel says at the top, and what a tap there is answered with.
    virtual std::string_view AtMax() const = 0;
    virtual std::string_view RefusedAtMax() const = 0;
    virtual void OpenPicker() const = 0;
    /// What the panel shows whether a piece is chosen or not.
    virtual void RefreshOwn() {}
    /// The line under the piece.
    virtual std::string PieceName(const EquipItem& piece) const;
    /// The stone and the iron ore are spent; the attempt comes off with `rate` percent.
    virtual void Attempt(int step, int rate) = 0;

    int _equipId = 0;

private:
    void Click();

    Image* _itemBg = nullptr;
    Image* _itemImage = nullptr;
    Text* _name = nullptr;
    Text* _desc = nullptr;
    StoneCost _cost;
    Node* _btn = nullptr;
};

/// The forge's strengthening tab: the odds and the cost of the next level of one piece, spent on a tap. A failure may
/// cost a level, unless a charm is given up for that attempt.
class Qianghua : public PiecePanel {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;

private:
    int Step(const EquipItem& piece) const override { return piece.qianghuaLevel; }
    int StepMax() const override { return DuanzaoManager::qianghuaMax; }
    const QianghuaData& Row(ItemLevel itemLevel) const override { return Duanzao().GetQianghuaData(itemLevel); }
    int Tiekuang(const QianghuaData& row, int step) const override;
    int Rate(const QianghuaData& row, int step) const override;
    std::string_view AtMax() const override { return "已强化到最高等级！"; }
    std::string_view RefusedAtMax() const override { return "已强化到最高等级"; }
    void OpenPicker() const override { _duanzaoWindow->QianghuaItemShow(); }
    void RefreshOwn() override;
    void Attempt(int step, int rate) override;

    Toggle* _useQianghua = nullptr;
    Text* _useQianghuaText = nullptr;
};

/// The forge's punching tab: one more gem socket for one piece on a success, up to five; each socket makes the next
/// one harder and dearer.
class Dakong : public PiecePanel {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;

private:
    int Step(const EquipItem& piece) const override { return static_cast<int>(piece.slotDatas.size()); }
    int StepMax() const override { return DuanzaoManager::slotMax; }
    const QianghuaData& Row(ItemLevel itemLevel) const override { return Duanzao().GetDakongData(itemLevel); }
    int Tiekuang(const QianghuaData& row, int step) const override;
    int Rate(const QianghuaData& row, int step) const override;
    std::string_view AtMax() const override { return "装备孔槽已达上限"; }
    std::string_view RefusedAtMax() const override { return "装备孔槽已达上限"; }
    void OpenPicker() const override { _duanzaoWindow->DakongItemShow(); }
    std::string PieceName(const EquipItem& piece) const override;
    void Attempt(int step, int rate) override;
};

}  // namespace kelvarin
