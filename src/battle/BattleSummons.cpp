#include "battle/Battle.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/throws/Throw.h"
#include "data/player/GameManager.h"
#include "data/skills/SkillManager.h"
#include "engine/templates/Template.h"

namespace kelvarin {

namespace {

constexpr int heroClass = 22;
/// Summons land this far from their caster, at most, along each axis.
constexpr float summonSpread = 1;

}  // namespace

void Battle::Call(BattleRole& role, int skillId) {
    StartRoutine(CallRole(&role, skillId));
}

/// One unit comes in each frame.
Routine Battle::CallRole(Ref<BattleRole> role, int skillId) {
    const auto& data = *Skills().As<CallSkillData>(skillId);
    const int level = role->IsPlayer() ? std::max(Game().GetPlayerLevel(heroClass), role->Level()) : role->Level();
    const Camp camp = role->camp;

    if (data.refreshRole) {
        std::vector<Ref<BattleRole>> earlier;
        for (BattleRole* unit : Units(camp))
            if (!unit->IsDead() && unit->callInfo && unit->callInfo->callRole == role.Get() &&
                unit->callInfo->skillId == skillId)
                earlier.emplace_back(unit);
        for (const Ref<BattleRole>& unit : earlier) {
            if (!unit) continue;
            unit->Disappear();
            co_await NextFrame{};
        }
    }

    for (const auto& entry : data.roles) {
        for (int i = 0; i < entry.count; ++i) {
            if (!role) co_return;
            BattleRole& unit =
                camp == Camp::我方 ? CreateActor(entry.roleId, level) : CreateEnemy(entry.roleId, level, 0, 0);
            const int inherit = Sum(role->GetPassiveValue(PassiveType::召唤生物继承属性), data.inheritValue);
            if (inherit > 0) unit.AttrUp(inherit, *role);
            unit.id = SetRoleIndex();
            unit.SetCallInfo({skillId, role, data.duration});
            unit.GetNode().position = GameUtils::RandomPoint(role->Position(), summonSpread);
            KeepInView(unit);
            _battleCanvasCtrl->CreateBlood(unit);
            co_await NextFrame{};
        }
    }
}

void Battle::Reborn(int skillId, BattleRole& role, std::vector<BattleRole*> rebornRoles) {
    std::vector<Ref<BattleRole>> raised(rebornRoles.begin(), rebornRoles.end());
    StartRoutine(RebornRoles(skillId, &role, std::move(raised)));
}

Routine Battle::RebornRoles(int skillId, Ref<BattleRole> role, std::vector<Ref<BattleRole>> rebornRoles) {
    const float duration = Skills().As<RebornSkillData>(skillId)->duration;
    for (const Ref<BattleRole>& unit : rebornRoles) {
        if (!role) co_return;
        // One that another skill has raised since, or that has gone, is passed over.
        if (!unit || !unit->IsDead()) continue;
        unit->fsm->Reborn(*role);
        if (duration > 0) {
            unit->SetCallInfo({skillId, role, duration});
        } else {
            unit->PlayerBattleSpecial(BattleSpecialType::复活);
        }
        co_await NextFrame{};
    }
}

void Battle::RebornAction(BattleRole* role) {
    if (!role) return;
    (role->camp == Camp::敌方 ? _enemyReborning : _actorReborning) = {};
}

void Battle::CreateGrave(BattleRole* battleRole) {
    Grave* grave = _gravePools.Take();
    if (!grave) {
        grave = &Instantiate("Prefabs/Battle/Grave", *_graveTransform).Get<Grave>();
        grave->Init();
    }
    grave->Show(*battleRole);
}

void Battle::HideGrave(BattleRole* battleRole) {
    for (const auto& child : _graveTransform->Children()) {
        auto* grave = child->GetComponent<Grave>();
        if (!grave || grave->GetBattleRole() != battleRole) continue;
        grave->Hide();
        _gravePools.Put(*grave);
        return;
    }
}

void Battle::HideAllGrave() {
    _gravePools.Clear();
    for (const auto& child : _graveTransform->Children()) {
        if (auto* grave = child->GetComponent<Grave>()) {
            grave->Hide();
            _gravePools.Put(*grave);
        }
    }
}

void Battle::GraveClear() {
    _gravePools.ForEach([](Grave& grave) { grave.GetNode().SetActive(false); });
}

Throw& Battle::GetThrow() {
    if (Throw* idle = _throwPools.Take()) return *idle;
    auto& thrown = Instantiate("Prefabs/Battle/Throw", *_throwPoolTransform).Get<Throw>();
    thrown.Init();
    return thrown;
}

void Battle::CreateThrow(BattleRole& battleRole, BattleRole& targetRole, const Shot& shot) {
    Throw& thrown = GetThrow();
    _flyingThrows.emplace_back(&thrown);
    thrown.Show(*this, shot.throwId, battleRole, targetRole, shot);
}

void Battle::AddThrowPools(Throw& thrown) {
    bool wasFlying = false;
    std::erase_if(_flyingThrows, [&](const Ref<Throw>& flying) {
        wasFlying |= flying == &thrown;
        return !flying || flying == &thrown;
    });
    if (wasFlying) _throwPools.Put(thrown);
}

void Battle::RemoveAllThrows() {
    const auto flying = _flyingThrows;
    for (const Ref<Throw>& thrown : flying)
        if (thrown) thrown->ThrowRemove();
    _flyingThrows.clear();
}

void Battle::AttrTransfer(BattleRole& battleRole) {
    const int share = battleRole.GetPassiveValue(PassiveType::阵亡后属性转移);
    if (share <= 0) return;
    const auto& allies = battleRole.camp == Camp::我方 ? activeActors : activeEnemies;
    if (allies.empty()) return;
    CreateAttrThrow(battleRole, *GameUtils::Pick(allies), share);
}

void Battle::CreateAttrThrow(BattleRole& battleRole, BattleRole& targetRole, int attrPre) {
    Throw& thrown = GetThrow();
    _flyingThrows.emplace_back(&thrown);
    thrown.ShowAttr(*this, battleRole, targetRole, attrPre);
}

}  // namespace kelvarin
