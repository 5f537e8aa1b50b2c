#pragma once

#include <string>
#include <string_view>

#include "city/forge/DuanzaoWindow.h"
#include "data/items/DuanzaoManager.h"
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

/// What an anvil counts on a piece, up to where, and what the next step of it costs and risks.
struct AnvilRules {
    /// The level of strengthening, or the number of sockets.
    int (*step)(const EquipItem& piece);
    int stepMax;
    const QianghuaData& (DuanzaoManager::*row)(ItemLevel itemLevel) const;
    int (DuanzaoManager::*tiekuang)(int tiekuangCount, int step) const;
    int (DuanzaoManager::*rate)(int rate, int step) const;
    /// What the panel says once the top is reached.
    std::string_view atMax;
};

/// A tab that works one chosen piece at the anvil, one attempt a tap: each attempt uses up a stone of the piece's
/// quality and iron ore, and comes off by its odds. Strengthening and punching differ in their rules and in what an
/// attempt does.
class PiecePanel : public PieceTab {
public:
    void Refresh() override;

protected:
    void Bind(DuanzaoWindow& duanzaoWindow, std::string_view piece, void (DuanzaoWindow::*picker)(),
              const AnvilRules& rules);
    /// What the panel shows whether a piece is chosen or not.
    virtual void RefreshOwn() {}
    /// Makes one attempt and tells how it came off; `step` is where the piece stood before.
    virtual void Attempt(int step) = 0;

    const AnvilRules* _rules = nullptr;

private:
    void Click();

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
    void RefreshOwn() override;
    void Attempt(int step) override;

    Toggle* _useQianghua = nullptr;
    Text* _useQianghuaText = nullptr;
};

/// The forge's punching tab: one more gem socket for one piece on a success, up to five; each socket makes the next
/// one harder and dearer.
class Dakong : public PiecePanel {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;

private:
    std::string PieceName(const EquipItem& piece) const override;
    void Attempt(int step) override;
};

}  // namespace kelvarin
