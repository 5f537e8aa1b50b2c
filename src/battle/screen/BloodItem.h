#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/skills/BuffData.h"
#include "engine/core/Color.h"
#include "engine/core/IdleList.h"
#include "engine/core/ScratchList.h"
#include "framework/Singleton.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

class BattleRole;
class Image;
class Sprite;

/// The icons of the health bars, shared by all bars and kept for use again, and the bars' colours.
class BattleBloodManager : public Singleton<BattleBloodManager> {
public:
    static constexpr Color ActorColor{68 / 255.0f, 221 / 255.0f, 51 / 255.0f, 1};
    static constexpr Color EnemyColor{211 / 255.0f, 51 / 255.0f, 51 / 255.0f, 1};
    static constexpr Color PlayerColor{221 / 255.0f, 201 / 255.0f, 51 / 255.0f, 1};

    void Init();
    /// An idle icon, or a new one under `content`.
    Image& GetBuffData(Node& content);
    void RecoveryBuffData(Image& image);
    const Sprite& GetBuffDataSprite(BuffType buffType) const;
    const Sprite& GetHaloDataSprite(std::string_view spriteIndex);

private:
    IdleList<Image> _buffDataImages;
    std::unordered_map<std::string, const Sprite*> _haloSprites;
};

/// A unit's health bar: its hit points, its level and the icons of its buffs and halos. It follows the unit on screen.
class BloodItem : public Component {
public:
    void Init();
    BattleRole* GetBattleRole() const { return _battleRole.Get(); }
    void Show(BattleRole& battleRole);
    void Hide();
    void RefreshColor();
    void RefreshPosition();
    void SetLevel(int level);
    /// The kinds to show, each once: a percent kind as its flat twin, and no 吸血.
    ScratchList<BuffType> GetShowBuffs() const;
    /// The icon names of the halos received in this frame, each once.
    ScratchList<std::string_view> GetShowHalos() const;
    /// After every update of the frame.
    void Step();

private:
    void RefreshIcons();

    Ref<BattleRole> _battleRole;
    Image* _hpSprite = nullptr;
    Node* _buffDataContent = nullptr;
    Node* _haloDataContent = nullptr;
    std::vector<Ref<Image>> _buffImages;
    /// The pictures that the icons showed in the last frame, so that an unchanged row costs nothing.
    std::vector<const Sprite*> _shownIcons;
    size_t _shownBuffCount = 0;
    Node* _levelRect = nullptr;
    Image* _unitNum = nullptr;
    Image* _thenNum = nullptr;
    Image* _baiNum = nullptr;
};

/// The layer of health bars.
class Blood : public UICtrl {
public:
    void Init() override;
    void CreateBuffBloodItems(BattleRole& battleRole);
    void RecoveryBloodItem(BloodItem& bloodItem);
    void RecoveryAllBloodItem();
    void HideAllBuffBloodItems();
    void LateUpdate() override;
    size_t BarCount() const { return _buffBloodItems.size(); }

private:
    void RoleDie(BattleRole* battleRole);
    void CreateRoleBlood(BattleRole* battleRole);

    std::vector<Ref<BloodItem>> _buffBloodItems;
    IdleList<BloodItem> _buffBloodItemPool;
};

}  // namespace kelvarin
