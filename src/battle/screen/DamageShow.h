#pragma once

#include <vector>

#include "battle/units/BattleRole.h"
#include "engine/core/IdleList.h"

namespace kelvarin {

class Text;

/// A number that rises from a unit and fades: red for damage, dark red and larger for a critical hit, green for a heal.
class DamageItemShow : public Component {
public:
    void Init();
    void Show(BattleRole& role, int value, DamageShowType damageShowType);
    void Hide();
    /// After every update of the frame.
    void Step();

private:
    Text* _value = nullptr;
    Ref<Node> _anchor;
    /// How far the unit's figure is drawn beside its anchor.
    Vec2 _shift{};
    float _currentTime = 0;
};

/// The layer of floating numbers.
class DamageShow : public Component {
public:
    void Init();
    void CreateShow(BattleRole& role, int value, DamageShowType damageShowType);
    void AddPools(DamageItemShow* damageItemShow);
    void RecoveryAllDamageItem();
    void LateUpdate() override;
    size_t ShowingCount() const { return _showing.size(); }

private:
    void DamageShowItem(const DamageItemContainer& container);

    IdleList<DamageItemShow> _damageItemShow;
    std::vector<Ref<DamageItemShow>> _showing;
};

}  // namespace kelvarin
