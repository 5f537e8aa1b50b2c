#pragma once

#include <array>

#include "city/forge/DuanzaoWindow.h"
#include "data/rewards/VideoReward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kelvarin {

class Slot;

/// The forge's gem tab: the sockets of one chosen piece. An empty one opens the window that sets a gem in it, a
/// filled one the window that takes its gem out.
class Zaichu : public PieceTab {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;
    void Refresh() override;

private:
    void SlotClick(int slotIndex) const;

    Text* _desc = nullptr;
    /// Says that the chosen piece has no socket yet.
    Node* _noSlot = nullptr;
    std::array<Slot*, 5> _slots{};
};

/// Sets a gem in an empty socket: the player picks one, sees what it can give and what it costs, and pays in soul
/// stones. The gem rolls its bonus as it goes in.
class XiangqianWindow : public Component {
public:
    void Init(DuanzaoWindow& duanzaoWindow);
    void Show(int equipId, int slotIndex);
    void Hide() { GetNode().SetActive(false); }
    /// What the gem picker chose.
    void SetXiangqianItemId(int itemId);

private:
    void XiangqianClick();

    int _equipId = 0;
    int _soltIndex = 0;
    int _itemId = 0;
    DuanzaoWindow* _duanzaoWindow = nullptr;
    Image* _baoshi = nullptr;
    Text* _baoshiName = nullptr;
    Text* _attr = nullptr;
    Text* _hunshiText = nullptr;
};

/// Takes the gem out of a socket: for nothing, with an even chance that the gem breaks, or behind a video with the
/// gem always whole.
class ZaichuWindow : public Component {
public:
    void Init();
    void Show(int equipId, int slotIndex);
    void Hide() { GetNode().SetActive(false); }
    void Update() override;

private:
    void AdZaichu();
    /// Asks again for room and for a gem in the socket, since a video or a second tap may come after the gem is out.
    void Zaichu(bool isPerfect);
    int Gem() const;

    int _equipId = 0;
    int _soltIndex = 0;
    Slot* _baoshi = nullptr;
    Text* _baoshiName = nullptr;
    Text* _attr = nullptr;
    VideoReward _isZaichu;
};

/// An older gem panel with pickers of its own, which the forge makes and never shows.
class Xiangqian : public PieceTab {
public:
    void Init(DuanzaoWindow& duanzaoWindow) override;
    void Refresh() override { ShowPiece(); }
};

}  // namespace kelvarin
