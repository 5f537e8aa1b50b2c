#pragma once

#include <span>

#include "data/skills/Passive.h"
#include "engine/assets/Resources.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// What is known about buffs outside a fight: which are harmful, how they read, and the icons of the health bars.
class BuffManager : public Singleton<BuffManager> {
public:
    void Init() { _atlas = SpriteAtlas("Textures/BattleUI"); }

    /// What 魔法免疫 refuses: a stun, a root, and a gain of less than nothing.
    bool IsDebuff(const BuffData& buffData) const;
    bool IsDebuff(std::span<const BuffData> buffDatas) const;
    /// What runs down at the pace of a harmful effect. This is not the same set.
    bool IsDebuff(BuffType buffType) const;

    std::string BuffText(int buffType, int value, float duration) const;
    /// "15%概率使目标" and the passive's buffs.
    std::string BuffText(const Passive& passive) const;
    std::string BuffTexts(const Passive& passive) const;

    BuffData CreateRandomDeBuff() const;
    BuffType CreateRandomDeBuffType() const;

    /// The kind whose icon it has: a percent kind shares that of its flat twin.
    BuffType IconType(BuffType buffType) const;
    const Sprite& LoadBuffSprite(BuffType buffType) const;
    const Sprite& LoadHaloSprite(std::string_view spriteIndex) const { return _atlas.GetSprite(spriteIndex); }
    /// A digit of a unit's level.
    const Sprite& GetNumber(int num) const;

private:
    SpriteAtlas _atlas{""};
};

inline BuffManager& Buffs() {
    return BuffManager::Instance();
}

}  // namespace kelvarin
