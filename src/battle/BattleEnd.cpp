/*
 * Turns the outcome of a fight into lasting changes to the army, the items and the experience. A
 * win is paid out by SettleRewards before the battle type decides what follows: a result screen,
 * or for 挂机 a refresh of the army and an event that carries the run on. RefreshArmy rebuilds the
 * roster from the units still standing in _actors, so it has to run before ResetBattle. Experience
 * is divided among the active units by the population each one takes up. _battleIsOver marks a
 * settled fight and _isPause holds the units still.
 */
#include "battle/Battle.h"
#include "battle/BattleManager.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RoleManager.h"
#include "engine/core/Log.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

/// A toast line, unless the player has chosen to see rewards in a dialog instead.
void Toast(std::string_view line) {
    if (!Game().battleRewardDialog) Messenger::Get().Text(line);
}

void ToastAutoSale(ItemLevel level, std::string_view name, int price) {
    Toast(fmt::format("自动售卖{} 的 {} 获得金钱 x {}", Name(level), name, price));
}

// Just these three kinds go through the stone sale in SettleRewards; other items without an
// equipId are kept even when autoSell is on.
bool IsStone(ItemType type) {
    return type == ItemType::打孔 || type == ItemType::强化 || type == ItemType::宝石;
}

}  // namespace

// Setting _battleIsOver first means that a BattleLeave arriving afterwards returns at once. The
// pause at the end applies to each battle type, 木桩 included, while the screen or the listener for
// BattleEnd takes over.
void Battle::BattleLose() {
    _battleIsOver = true;
    switch (_battleData.battleType) {
        case BattleType::挑战:
        case BattleType::探索:
        case BattleType::再战: _battleCanvasCtrl->LoseShow(); break;
        case BattleType::挂机: Events().Emit(EventText::BattleEnd, BattleResultType::Lose); break;
        case BattleType::木桩: break;
    }
    _isPause = true;
}

// Rewards are settled for whichever type was fought, before the switch, because both WinShow and
// GuajiWin report what was really kept. 再战 shows its screen from _battleData instead. A 木桩 fight
// opens no screen and sets no pause; Update still stops there because _battleIsOver is set.
void Battle::BattleWin() {
    _battleIsOver = true;
    BattleReward battleReward;
    SettleRewards(battleReward);

    switch (_battleData.battleType) {
        case BattleType::挑战:
        case BattleType::探索:
            _battleCanvasCtrl->WinShow(battleReward);
            _isPause = true;
            break;
        case BattleType::挂机: GuajiWin(battleReward); break;
        case BattleType::再战:
            _battleCanvasCtrl->ZaizhanWinShow(_battleData);
            _isPause = true;
            break;
        case BattleType::木桩: break;
    }
}

// Each item ends in one of two ways: sold for 金钱, or handed to AddItem. Only what AddItem accepts
// is put into battleReward, so the result screen and the 挂机 toasts leave out whatever was sold or
// refused.
void Battle::SettleRewards(BattleReward& battleReward) {
    GameManager& game = Game();
    for (const ItemCollection& item : Rewards().BattleRewardDataToItem(_battleData.battleRewardItemDatas)) {
        if (game.autoSell && item.equipId > 0) {
            const EquipItem* piece = Items().GetEquipItem(item.equipId);
            // With autoSell on, an equipId that finds no piece is passed over entirely: nothing is
            // sold, added or listed.
            if (!piece) continue;
            if (const int price = Items().IsAutoSell(*piece); price > 0) {
                // The toast reads the piece first, since RemoveEquipItem below takes it away and
                // the pointer should not be used after that.
                ToastAutoSale(piece->itemLevel, Items().ItemName(item.itemId), price);
                game.AddResource(ResourceType::金钱, price);
                Items().RemoveEquipItem(item.equipId);
                continue;
            }
        }
        if (game.autoSell && IsStone(item.itemType)) {
            // The whole collection goes into the price query and the answer is credited once, with
            // no multiplication by count here. A stone sold this way has not been added yet, so
            // unlike equipment it needs no removal.
            if (const int price = Items().IsAutoSellBaoshi(item); price > 0) {
                const ItemData& data = Items().itemDatas[item.itemId];
                ToastAutoSale(data.itemLevel, data.itemName, price);
                game.AddResource(ResourceType::金钱, price);
                continue;
            }
        }
        if (game.AddItem(item)) battleReward.items.push_back(item);
    }
}

// The order matters. The army is refreshed while the fight's units are still there, the save comes
// after that so that it holds the new roster, and the event goes last because it sets the next
// fight going. Recruiting is forced on with true, whatever autoZhaomu says.
void Battle::GuajiWin(const BattleReward& battleReward) {
    _isPause = true;
    for (const ItemCollection& item : battleReward.items)
        Toast(fmt::format("获得 {} x {}", Items().ItemName(item.itemId), item.count));
    Events().Emit(EventText::RefreshBeibao);
    RefreshArmy(true);
    ResetBattle();
    // Update adds up _guajiSaveTime across fights, so a save happens at the first win after the
    // interval has passed and not after every win.
    if (_guajiSaveTime > _guajiSaveIntervalTime) {
        Saves().Save(false);
        _guajiSaveTime = 0;
        Log::Info("保存游戏");
    }
    // battleItemId is read after ResetBattle, which therefore has to leave _battleData in place.
    Events().Emit(EventText::GuajiTansuoContinue, _battleData.battleItemId);
}

// Walking out counts as a defeat. The early return keeps a fight that is already won or lost from
// being settled a second time.
void Battle::BattleLeave() {
    if (_battleIsOver) return;
    _isPause = true;
    BattleLose();
}

void Battle::BattleEnd() {
    RefreshArmy(Game().autoZhaomu);
    ResetBattle();
    _battleCanvasCtrl->SpecialOver();
    _battleCanvasCtrl->Hide();
    RemoveAllThrows();
    StopRoutines();
    Hide();
    Achieves().Detection(AchieveType::击杀人数);
}

// Survivors form the base of the new roster. 再战 gives back every loss for free; other types buy
// losses back only with autoZhaomu, troops first and then heroes. Without it the roster is just
// the survivors and those kept out of the fight, and fallen heroes stay fallen. Returns what was
// spent, which is zero on that early path.
ResourceConsume Battle::RefreshArmy(bool autoZhaomu) {
    GameManager& game = Game();
    const std::span<const int> allowed = GameUtils::GetBattleRoleIds(_battleData.battleType, _battleData.battleItemId);
    const bool isZaizhan = _battleData.battleType == BattleType::再战;
    ResourceConsume spent;

    std::vector<const Role*> survivingHeroes;
    std::vector<int> survivingTroops;
    for (const BattleRole* unit : _actors) {
        // Summoned units carry callInfo and do not belong to the army, so counting them would add
        // troops the player never had. The player is handled apart from the roster.
        if (unit->IsPlayer() || unit->callInfo || !unit->isAlive || unit->IsDead()) continue;
        if (unit->Role()) {
            survivingHeroes.push_back(unit->Role());
        } else {
            survivingTroops.push_back(unit->RoleId());
        }
    }

    // Heroes that did not go into the fight stay as they were.
    for (const auto& hero : game.roles)
        if (!hero->isXiuxi && GameUtils::IsAllowed(allowed, hero->roleId) && !Contains(survivingHeroes, hero.get()))
            hero->isDie = true;

    std::vector<int> roster = ToAliveArmyIds(survivingTroops);
    // The losses are worked out against the survivors, so they also contain troops that were not
    // allowed into this fight. That is why both loops below ask IsAllowed before treating one as
    // fallen.
    const std::vector<int> lost = Roles().GetDieRoleIds(roster);
    if (!isZaizhan && !autoZhaomu) {
        // Troops that did not go into the fight stay too.
        for (const int roleId : lost)
            if (!GameUtils::IsAllowed(allowed, roleId)) roster.push_back(roleId);
        game.roleIds = std::move(roster);
        return spent;
    }

    // Recruiting stops at the first unit that cannot be paid; those that did not go into the fight stay all the same.
    bool isShort = false;
    for (const int roleId : lost) {
        if (!isZaizhan && GameUtils::IsAllowed(allowed, roleId)) {
            const ResourceConsume cost = Roles().RoleResourceConsume(roleId);
            // Once set, isShort stays set, even if a later unit would be cheaper. With 100 金钱 and
            // losses costing 50, 80 and 10, the first is bought, the second is too dear, and the
            // third is passed over although 50 remain.
            isShort = isShort || !game.ConsumeResourVerify(cost).empty();
            if (isShort) continue;
            spent.jinqian = Sum(spent.jinqian, cost.jinqian);
            spent.liangshi = Sum(spent.liangshi, cost.liangshi);
            // Paid at once, inside the loop, so that the check for the next unit sees what is
            // left.
            game.ConsumeResource(cost);
        }
        roster.push_back(roleId);
    }
    if (spent.jinqian > 0) Toast(fmt::format("自动招募 消耗 金钱 - {}", spent.jinqian));
    if (spent.liangshi > 0) Toast(fmt::format("自动招募 消耗 粮食 - {}", spent.liangshi));
    game.roleIds = std::move(roster);

    for (const auto& hero : game.roles) {
        // A hero kept out of the fight stays as it was, fallen or not.
        if (hero->IsPlayer() || !GameUtils::IsAllowed(allowed, hero->roleId) || !hero->isDie) continue;
        if (!isZaizhan) {
            const int price = Roles().FuhuoHunshi();
            // The first hero that cannot be paid ends the revivals. With 25 魂石 and a price that
            // stays at 10, two heroes return and 5 are left over.
            if (game.hunshi < price) break;
            game.AddHunshi(-price);
            spent.hunshi = Sum(spent.hunshi, price);
        }
        game.RebornRole(*hero);
    }
    if (spent.hunshi > 0) Toast(fmt::format("自动招募 消耗 魂石 - {}", spent.hunshi));
    return spent;
}

// Keeps each id at most as often as the army holds it, so a unit on the field that the army does
// not own cannot enter the roster. If the army holds id 5 twice, then 5, 5, 5, 7 comes back as 5,
// 5.
std::vector<int> Battle::ToAliveArmyIds(const std::vector<int>& roleIds) const {
    std::map<int, int> held;
    for (const int roleId : Game().roleIds) ++held[roleId];
    std::vector<int> alive;
    for (const int roleId : roleIds) {
        if (held[roleId] <= 0) continue;
        --held[roleId];
        alive.push_back(roleId);
    }
    return alive;
}

// Raises the base amount by the level of the place fought in, splits it by population, then lets
// BattleManager cut each part for units far above the battle's level. A base of 100 with a bonus
// of 0.5 becomes 150 before the split.
void Battle::GetExperience(const BattleExperience& battleExperience) {
    float experience = ToFloat(battleExperience.experience);
    switch (_battleData.battleType) {
        case BattleType::探索:
        case BattleType::挂机:
            experience +=
                experience * BattleManager::ExperienceBonus(Cities().tansuoDatas[_battleData.battleItemId].battleLevel);
            break;
        case BattleType::挑战:
            experience += experience *
                          BattleManager::ExperienceBonus(Cities().challengeDatas[_battleData.battleItemId].battleLevel);
            break;
        case BattleType::再战: experience = 0; break;
        case BattleType::木桩: break;
    }

    const GameManager& game = Game();
    const int maxLevel = Experience().MaxLevel();
    // Zero means no share. A unit at the highest level gives up its part, which makes the parts of
    // the others larger instead of being lost.
    const auto population = [&](const BattleRole& unit) {
        if (unit.callInfo || !unit.isAlive) return 0;
        if (unit.IsPlayer()) return game.GetPlayerLevel() != maxLevel ? Param::playerRenkou : 0;
        return game.GetArmyLevel(unit.RoleId()) != maxLevel ? Roles().GetRenkou(unit.RoleId()) : 0;
    };

    // Who takes a share is settled before any level rises.
    ScratchList<std::pair<BattleRole*, int>> sharers;
    int total = 0;
    for (BattleRole* unit : activeActors) {
        const int share = population(*unit);
        if (share <= 0) continue;
        sharers.emplace_back(unit, share);
        total = Sum(total, share);
    }
    const float divisor = total < 2 ? 1 : ToFloat(total);

    for (const auto& [unit, share] : sharers) {
        if (unit->IsDestroyed()) continue;
        // With 120 experience and populations of 5 and 1, the parts are 100 and 20 before the cut
        // for level.
        const float gained =
            BattleManager::GetExperience(experience * ToFloat(share) / divisor, unit->Level(), battleExperience.level);
        if (unit->IsPlayer()) {
            if (Game().AddPlayerExperience(unit->Role()->roleId, gained)) unit->LevelUp();
        } else {
            // A hero that took another's shape for the fight still learns as itself.
            const int roleId = unit->Role() ? unit->Role()->roleId : unit->RoleId();
            // Troops of one kind share a single level by id. Each unit of that kind feeds the same
            // id in turn, and a rise has to reach all of them, which ArmyLevelUp sees to.
            if (Game().AddArmyExperience(roleId, gained)) ArmyLevelUp(roleId);
        }
    }
}

void Battle::ArmyLevelUp(int roleId) {
    for (BattleRole* unit : activeActors) {
        // Must match the way GetExperience picks the id, or a hero in another's shape would gain
        // the level without showing it.
        const int ownId = unit->Role() ? unit->Role()->roleId : unit->RoleId();
        if (ownId == roleId && !unit->IsPlayer() && !unit->callInfo) unit->LevelUp();
    }
}

void Battle::ResetSpecial() {
    _battleCanvasCtrl->SpecialOver();
}

}  // namespace kelvarin
