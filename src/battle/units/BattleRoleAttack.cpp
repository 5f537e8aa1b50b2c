/*
 * Carries out the blow or shot of one swing, with the extras that passives add. AtkAction sends a
 * unit without a projectile of its own to Strike and others to Shoot, then may let either kind
 * throw more at enemies nearby. Each projectile passive is rolled separately through Rolled, and
 * ShootAtSome deals its shots out to random candidates. A blow can destroy units, which is why
 * IsDestroyed is asked between steps.
 */
#include "battle/Battle.h"
#include "battle/BattleManager.h"
#include "battle/units/BattleRole.h"

namespace kelvarin {

namespace {

using enum PassiveType;

/// What a unit that shoots nothing of its own fires when a passive names no projectile either.
constexpr int fallbackThrowId = 12;

// The first positive id wins: 0 and 7 give 7, 0 and 0 give fallbackThrowId.
int ThrowIdOr(int throwId, int fallback) {
    return throwId > 0 ? throwId : fallback > 0 ? fallback : fallbackThrowId;
}

/// Shoots at up to `count` of the candidates, each at most once.
void ShootAtSome(BattleRole& shooter, RoleList& candidates, const BallisticData& ballistic, int throwId,
                 bool isFenlie) {
    // Each shot uses up a candidate, so a count of 3 with two candidates makes two shots.
    for (int shot = 0; shot < ballistic.count && !candidates.empty(); ++shot) {
        const auto drawn = candidates.begin() + GameUtils::Range(0, static_cast<int>(candidates.size()) - 1);
        // Taken from the list before the erase, which invalidates `drawn`.
        BattleRole& target = **drawn;
        candidates.erase(drawn);
        shooter.GetBattle().CreateThrow(
            shooter, target, {.throwId = throwId, .fenlieDamage = ballistic.damagePre, .isFenlie = isFenlie});
    }
}

// Null means a missing passive, one without ballistic data, or a failed roll. Each call rolls
// anew, so ask once per swing and keep the answer.
const BallisticData* Rolled(const BattleRole& role, PassiveType type) {
    const Passive* passive = role.GetPassive(type);
    if (!passive || !passive->ballistic || !GameUtils::IsInRate(passive->ballistic->rate)) return nullptr;
    return &*passive->ballistic;
}

}  // namespace

void BattleRole::AtkAction(BattleRole& target) {
    if (!IsRanged()) {
        // One that has changed sides since the swing began is spared.
        if (target.camp == camp) return;
        Strike(target);
    } else {
        Shoot(target);
    }
    if (IsDestroyed()) return;

    if (const BallisticData* ballistic = Rolled(*this, 释放弹道)) {
        // The value of this passive is its range in hundredths: 350 reaches 3.5.
        const float range = ToFloat(GetPassiveValue(释放弹道)) / 100;
        RoleList candidates = _battle->RoleInRangeAll(*this, range, OppositeCamp(), {.considerYouhun = true});
        ShootAtSome(*this, candidates, *ballistic, ThrowIdOr(ballistic->throwId, Data().throwId), true);
    }
}

void BattleRole::Strike(BattleRole& target) {
    // The rate of the passive is the chance of an extra blow, its value the strength of that blow.
    // In a duel with this target, 决斗连击 adds to the chance and the blow has full strength: rates of
    // 20 and 30 make 50. Without 额外攻击 there is no extra blow, duel or not.
    if (const int rate = GetPassiveRate(额外攻击); rate > 0) {
        int chance = rate;
        int share = GetPassiveValue(额外攻击);
        if (IsBattle(target)) {
            chance = Sum(chance, GetPassiveRate(决斗连击));
            share = 100;
        }
        if (GameUtils::IsInRate(chance)) {
            target.PlayerBattleSpecial(BattleSpecialType::反击);
            BattleManager::NormalAtk(*this, target, share, false, false, 0);
            // The extra blow comes before the ordinary one, so either unit may be gone by now.
            if (IsDestroyed() || target.IsDestroyed()) return;
        }
    }
    BattleManager::NormalAtk(*this, target, 100, false, false, 0);
}

void BattleRole::Shoot(BattleRole& target) {
    _battle->CreateThrow(*this, target, {.throwId = Data().throwId});
    if (IsDestroyed()) return;

    if (const BallisticData* ballistic = Rolled(*this, 分裂箭)) {
        RoleList candidates = _battle->RoleInRangeAll(*this, AtkRange(), OppositeCamp(), {.considerYouhun = true});
        // The target already has the main shot coming, so the split arrows go to others. 分裂攻击
        // below leaves it in: with three enemies in range, the target among them, and a count of
        // 3, the first makes two shots and the second three.
        std::erase(candidates, &target);
        ShootAtSome(*this, candidates, *ballistic, ThrowIdOr(ballistic->throwId, Data().throwId), true);
    }
    if (const BallisticData* ballistic = Rolled(*this, 分裂攻击)) {
        RoleList candidates = _battle->RoleInRangeAll(*this, AtkRange(), OppositeCamp(), {.considerYouhun = true});
        ShootAtSome(*this, candidates, *ballistic, ThrowIdOr(ballistic->throwId, Data().throwId), false);
    }
}

}  // namespace kelvarin
