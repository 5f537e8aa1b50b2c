/*
 * Plays the game by itself from a new game until a goal, a time limit or a standstill, and reports
 * when each step forward came. Each round of Play checks for an ending, lets Improve spend what
 * has been earned, then attempts the next open place or, if there is none, trains by idle fights.
 * Frame and Wait move the game clock, playerTime, on which the retries, rests and limits are
 * measured. The game's state lives in the shared managers, while Player keeps only its own
 * bookkeeping: retry times, losses and the last milestone. Decisions about gear, classes and
 * troops compare the single figure that Worth computes.
 */
#include "playthrough/Player.h"

#include <cmath>

#include "battle/Battle.h"
#include "data/cities/CityManager.h"
#include "data/cities/MapManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/items/DuihuanManager.h"
#include "data/items/ItemManager.h"
#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/Engine.h"
#include "engine/core/Lists.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "world/TansuoBattle.h"

namespace kelvarin::Playthrough {

namespace {

constexpr int campCityId = 1;
/// The building that opens the market.
constexpr int marketBuildingId = 104;
/// The least that the market sells.
constexpr int marketLot = 10'000;
/// A fight that has not ended by then is left, and counts as lost.
constexpr double fightSecondsAtMost = 300;
/// After a loss a place waits this long, doubled with each further loss, up to the last.
constexpr double firstRetry = 5 * 60;
constexpr double lastRetry = 60 * 60;
/// An exploration where idling lost is left alone this long.
constexpr double idleRest = 20 * 60;
/// The longest stretch of training between two looks at the army: between two idle fights the player may always
/// leave to build or recruit.
constexpr double trainChunk = 60;
// In the order of the `spent` array in SpendPoints, whose index selects from this list.
constexpr std::array attributes{AttrType::力量, AttrType::敏捷, AttrType::智力};

GameManager& G() {
    return Game();
}

/// Keeps when troops first stood in the roster, once a round of recruiting is over.
struct NoteFirstTroops {
    Report& report;
    // As a destructor this runs whichever way Recruit is left once the note exists. Only the first
    // round that ends with troops sets the time.
    ~NoteFirstTroops() {
        if (!report.firstTroops && !Game().roleIds.empty()) report.firstTroops = Game().playerTime;
    }
};

/// Lower is sooner: what pays and what houses the army, before what recruits, before the rest.
int BuildOrder(const BuildItemData& building) {
    const bool free = building.consumeJinqian == 0 && building.consumeMucai == 0;
    switch (building.buildFunctionType) {
        using enum BuildFunctionType;
        case 采集金钱:
        case 采集木材:
        case 采集铁矿:
        case 采集食物: return free ? 0 : 1;
        case 提供人口: return 2;
        // Rank 4 is what Build puts off while a recruit can be had instead.
        default: return building.roleIds.empty() ? 4 : 3;
    }
}

// Offence times defence, meant for comparison only. Attack 10 at speed 1 with 100 hp and defence 5
// gives 10 * 100 * 1.3 = 1300. The lower bounds keep each factor above zero, since a single zero
// would hide any gain in the others.
double Worth(const RoleAttr& attr) {
    const double offence = static_cast<double>(std::max(1, attr.atk)) * std::max(0.1f, attr.atkSpeed);
    const double defence = static_cast<double>(std::max(1, attr.hp)) * (1 + 0.06 * std::max(0, attr.def));
    return offence * defence;
}

}  // namespace

// Fractions are cut off, not rounded: 3725.9 gives 1:02:05.
std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

Player::Player(Battle& battle, Settings settings) : _battle(battle), _settings(settings) {
    Events().AddListener(EventText::GuajiTansuoContinue, {this, &Player::OnGuajiContinue});
}

// Computed afresh from what the role wears at this moment. Improves and Equip depend on that when
// they put a piece into a slot on trial.
double Player::Power(const Role& role) {
    return Worth(Roles().GetRoleAttr(role));
}

double Player::TroopPower(int roleId) {
    return Worth(Roles().GetRoleAttr(roleId, G().GetArmyLevel(roleId), true));
}

// Time

void Player::Frame() {
    Engine::Get().Step(frameSeconds);
    // What the main scene does every frame.
    G().PassTime(frameSeconds);
    Caiji().Update(frameSeconds);
    ++_report.frames;
}

// Time is rounded up to whole ticks: with an interval of 2 s, a wait of 5 s would take three ticks
// and 6 s. Zero or less passes no time.
void Player::Wait(double seconds) {
    // Nothing runs but gathering and the clocks, so whole ticks go at once.
    for (double left = seconds; left > 0; left -= Param::caijiInterval) {
        G().PassTime(Param::caijiInterval);
        Caiji().Update(Param::caijiInterval);
        ++_report.skippedTicks;
    }
}

void Player::OnGuajiContinue(int /*tansuoId*/) {
    _idleGoesOn = true;
}

// Plays a fight to its end and tells whether it was won. An idle fight leads on to the next one
// and returns true when _idleUntil has passed, which the caller has to set beforehand.
bool Player::Fight(const BattleData& data) {
    _battle.RemoveAllThrows();
    _battle.BattleBegin(data);
    const bool idle = data.battleType == BattleType::挂机;
    double seconds = 0;
    for (;;) {
        // Cleared before every frame, so that only a continue event raised during this frame
        // counts.
        _idleGoesOn = false;
        Frame();
        seconds += frameSeconds;
        if (idle && _idleGoesOn) {
            // The idle run has settled a win and begins its next fight, as its canvas does.
            const int tansuoId = data.battleItemId;
            _battle.BattleBegin(TansuoBattle(BattleType::挂机, tansuoId, Cities().GetRandomTansuoItemData(tansuoId)));
            // The time limit holds for each idle fight, not for the whole run.
            seconds = 0;
            // Leaving as the next fight begins costs nobody.
            if (G().playerTime >= _idleUntil) {
                _battle.BattleEnd();
                return true;
            }
            // The next fight has only just begun, so the checks for an end below do not apply to
            // it yet.
            continue;
        }
        if (_battle.IsOver()) break;
        if (seconds >= fightSecondsAtMost) {
            _battle.BattleLeave();
            break;
        }
    }
    // Winning takes a survivor as well as an empty enemy side, so a fight in which both sides fall
    // is lost. One left at the time limit with enemies standing is lost too.
    const bool won = _battle.GetActiveRoles(Camp::敌方).empty() && !_battle.GetActiveRoles(Camp::我方).empty();
    _battle.BattleEnd();
    return won;
}

// Progress

void Player::Note(const std::string& kind, const std::string& name) {
    // The gap is measured before _lastNew moves on. With the last milestone at 100 s and this one
    // at 700 s, the gap is 600 s and starts at 100. Of two equal gaps the earlier is kept.
    const double now = G().playerTime;
    if (now - _lastNew > _report.longestGap) {
        _report.longestGap = now - _lastNew;
        _report.gapStart = _lastNew;
        _report.gapFrom = _lastNewName;
        _report.gapTo = name;
    }
    // Play measures a standstill from this time, so every milestone of whatever kind puts that
    // ending off.
    _lastNew = now;
    _lastNewName = name;
    Milestone milestone{now, kind, name, ArmySize(), G().GetPlayerLevel()};
    _report.milestones.push_back(milestone);
    if (_onMilestone) _onMilestone(milestone);
}

void Player::NoteNewBuildings() {
    // _buildingsNoted is a cursor into the list of built buildings, so each is noted once as long
    // as new ones are added at the end.
    for (; _buildingsNoted < G().builts.size(); ++_buildingsNoted)
        Note("building", Cities().BuildItemName(G().builts[_buildingsNoted]));
}

int Player::ArmySize() const {
    // The player, each hero who is fit to fight and each troop count as one. With one of two
    // heroes marked isDie and five troops, the size is 1 + 1 + 5 = 7.
    int size = G().player->isXiuxi ? 0 : 1;
    for (const auto& hero : G().roles) size += !hero->isDie && !hero->isXiuxi;
    return size + static_cast<int>(G().roleIds.size());
}

// Tells whether any city within reach offers the given button. A city is within reach if it lies
// on the default map or AbleChuansong holds, the same test that NextTarget makes.
bool Player::CityHas(bool CityBtnContainer::*button) const {
    for (const auto& [cityId, city] : Cities().cityDatas) {
        const bool reachable = Cities().CityToArea(cityId) == Maps().defaultMapName || Cities().AbleChuansong();
        if (reachable && city.cityBtnContainer.*button) return true;
    }
    return false;
}

bool Player::GoalReached() const {
    if (_settings.untilCity) {
        const CityData& city = Cities().cityDatas[*_settings.untilCity];
        // Both lists have to be done; an empty one counts as done.
        return std::ranges::all_of(city.tansuoIds, [](int id) { return G().IsTansuoed(id); }) &&
               std::ranges::all_of(city.challengeIds, [](int id) { return G().IsChallenged(id); });
    }
    const auto bosses = Cities().challengeDatas.KeysWhere([](const ChallengeData& row) { return row.isBoss; });
    // With no city set, the last boss row in the table decides, whatever else is still open.
    return !bosses.empty() && G().IsChallenged(bosses.back());
}

// Goes through the cities in table order, explorations before challenges, and returns the first
// open place that is not waiting after a loss and has somebody to fight in it.
std::optional<std::pair<BattleType, int>> Player::NextTarget() const {
    const double now = G().playerTime;
    const auto ready = [&](BattleType type, int id) {
        const auto wait = _retryAt.find({type, id});
        // A place is ready at the very second its wait ends.
        return (wait == _retryAt.end() || wait->second <= now) && G().HasBattleRole(type, id);
    };
    for (const auto& [cityId, city] : Cities().cityDatas) {
        const bool reachable = Cities().CityToArea(cityId) == Maps().defaultMapName || Cities().AbleChuansong();
        if (!reachable) continue;
        if (city.cityBtnContainer.tansuoBtn)
            for (const int id : Cities().GetTansuoList(cityId))
                if (!G().IsTansuoed(id) && ready(BattleType::探索, id)) return std::pair{BattleType::探索, id};
        if (city.cityBtnContainer.challengeBtn)
            for (const int id : Cities().GetChallengeList(cityId))
                if (!G().IsChallenged(id) && ready(BattleType::挑战, id)) return std::pair{BattleType::挑战, id};
    }
    return std::nullopt;
}

// Fights for one place and books the result: a win is handed to the game and noted as a milestone,
// a loss sets the time of the next try.
bool Player::Attempt(BattleType type, int id) {
    G().SetCityId(campCityId);
    bool won = true;
    if (type == BattleType::挑战) {
        const ChallengeData& challenge = Cities().challengeDatas[id];
        won = Fight({.battleType = BattleType::挑战,
                     .battleEnvType = challenge.battleEnvType,
                     .battleItemId = id,
                     .armies = Cities().CreateBattleArmies(challenge.battleLevel, challenge.battleData.armies),
                     .battleRewardItemDatas = challenge.battleData.battleRewardItemDatas});
        if (won) G().ChallengeWon(id);
    } else {
        for (const TansuoItemData& step : Cities().DrawTansuoSteps(id)) {
            // Every step has to be won in one go, and the next attempt draws its steps anew.
            // Whether anyone can still fight is asked before each step, because the step before
            // may have cost the last one.
            if (!G().HasBattleRole(BattleType::探索, id) || !Fight(TansuoBattle(BattleType::探索, id, step))) {
                won = false;
                break;
            }
        }
        if (won) G().TansuoWon(id);
    }
    const std::pair key{type, id};
    if (won) {
        _retryAt.erase(key);
        Note(type == BattleType::挑战 ? "challenge" : "exploration",
             type == BattleType::挑战 ? Cities().ChallengeName(id) : Cities().TansuoName(id));
    } else {
        ++_report.losses;
        const int lost = ++_lost[key];
        // The waits are 300, 600, 1200 and 2400 s; the fifth loss would give 4800 and is held to
        // 3600. Losses are counted per place and type.
        _retryAt[key] = G().playerTime + std::min(lastRetry, firstRetry * std::pow(2.0, lost - 1));
    }
    return won;
}

// Spends about the given time on idle fights. It can run over, since Fight leaves an idle run only
// between two fights.
void Player::Train(double seconds) {
    const double end = G().playerTime + seconds;
    while (G().playerTime < end) {
        const double now = G().playerTime;
        std::optional<int> place;
        for (const int id : G().tansuoeds) {
            if (const auto rest = _idleRestAt.find(id); rest != _idleRestAt.end() && rest->second > now) continue;
            if (!G().HasBattleRole(BattleType::挂机, id)) continue;
            const auto level = [](int tansuoId) { return Index(Cities().tansuoDatas[tansuoId].battleLevel); };
            // The highest battle level wins, and the later of two equal places.
            if (!place || level(id) >= level(*place)) place = id;
        }
        // Nobody can fight anywhere, so the rest of the time passes with gathering alone.
        if (!place) return Wait(end - now);
        _idleUntil = end;
        if (!Fight(TansuoBattle(BattleType::挂机, *place, Cities().GetRandomTansuoItemData(*place)))) {
            ++_report.idleLosses;
            // The loop then picks another place, or waits if none is left, instead of losing here
            // again at once.
            _idleRestAt[*place] = G().playerTime + idleRest;
        }
    }
}

// What is done between fights

void Player::BeginNewGame() {
    GameManager& game = G();
    // Has to come first, since everything below writes into the game data that this clears.
    game.ClearGameData();
    game.SetPlayer(PlayerRole{{.roleId = Param::defaultPlayerRoleId}});
    for (const int skillId : Roles().roleDatas[Param::defaultPlayerRoleId].skills) game.AddAllSkill(skillId);
    game.SetMapName(Maps().defaultMapName);
    game.InitControls();
    // The new-game dialog: level 1, the five points in turn, and the skill drawn beside 勇者之心.
    game.SetPlayerLevel(Param::defaultPlayerRoleId, 1);
    PlayerAttr attr = game.PlayerAttr(Param::defaultPlayerRoleId);
    attr.liliang = 2;
    attr.minjie = 2;
    attr.zhili = 1;
    // The attributes above are a local copy, so the points count only once they are set back.
    game.SetPlayerAttr(attr);
    const int startingSkill = Skills().GetRandomSkillId(std::array{Param::defaultPlayerRoleId});
    game.AddAllSkill(startingSkill);
    _report.startingSkill = Skills().SkillName(startingSkill);
    // The hero wakes in sight of the camp and walks in.
    game.EnterCity(campCityId);
    game.SetCityId(campCityId);
    game.SetControlValue(ControlFlags::Teleport, true);
    game.Playing();
}

// The order matters. Revived heroes can be given points and gear in the same round, selling makes
// room before anything is traded or bought, and the class is settled before skills and gear are
// chosen to suit it.
void Player::Improve() {
    Revive();
    Sell();
    SpendPoints();
    Exchange();
    ChangeClass();
    EquipSkills();
    if (_settings.mayEquip) Equip();
    if (_settings.mayForge) Forge();
    Shop();
    Build();
    if (_settings.mayRecruit) Recruit();
    // A second pass, because the first puts some buildings off while recruits can be paid for.
    // Noting comes last and so covers both passes.
    Build();
    NoteNewBuildings();
}

void Player::Revive() {
    if (!CityHas(&CityBtnContainer::fuhuoBtn)) return;
    for (const auto& hero : G().RoleDies()) G().RebornRole(*hero);
}

// Puts the piece into each slot it fits, on every hero, and compares Power with and without it.
// Only the id in the slot changes, and only for the comparison. The factor sets the gain required:
// at 1.03 a hero of 1000 must come to more than 1030.
bool Player::Improves(int equipId, double factor) const {
    const int itemId = Items().EquipToItemId(equipId);
    for (Role* hero : G().AllHeroes()) {
        const double now = Power(*hero);
        for (std::size_t slot = 0; slot < Role::slots.size(); ++slot) {
            if (GameManager::slotTypes[slot] != Items().GetItemType(itemId) || !GameManager::Fits(*hero, itemId))
                continue;
            int& worn = hero->*Role::slots[slot];
            const int before = std::exchange(worn, equipId);
            const bool better = Power(*hero) > now * factor;
            // Must happen before the return below, or the hero would keep wearing a piece that was
            // only being tried.
            worn = before;
            if (better) return true;
        }
    }
    return false;
}

// The certificate must lead to a role of the player's present race that is worth over 5 % more
// than the current one. A role id of 0 or less counts as none.
bool Player::Stronger(int certificateId) const {
    const int roleId = Items().TransferRoleId(certificateId);
    return roleId > 0 && Roles().GetRaceType(roleId) == Roles().PlayerRaceType() &&
           Worth(Roles().ToPlayerAttr(roleId)) > Worth(Roles().ToPlayerAttr(G().player->roleId)) * 1.05;
}

// True if some race's requirements or some trade asks for the item, however many are already held.
bool Player::Needed(int itemId) const {
    for (const RaceType race : Races().raceTypes)
        for (const ItemContainer& need : Races().RaceData(race).itemContainers)
            if (need.itemId == itemId) return true;
    for (const auto& [id, trade] : Duihuan().DuihuanDatas())
        if (trade.needItemId == itemId) return true;
    return false;
}

void Player::Sell() {
    GameManager& game = G();
    // Selling starts at four free places or fewer and goes on until more than eight are free, so
    // it does not have to start again with every new item. The room is counted anew before each
    // sale.
    if (game.HasEmptyBeibaoItemCount() > 4) return;
    const auto roomy = [&] { return game.HasEmptyBeibaoItemCount() > 8; };
    // Pieces that nobody would put on are sold, the plainest first.
    std::vector<ItemCollection> pieces = game.GetEquipList(false);
    std::ranges::sort(pieces, {}, [](const ItemCollection& entry) { return Items().GetEquipLevel(entry.equipId); });
    for (const ItemCollection& entry : pieces)
        if (!roomy() && !entry.isLock && !Improves(entry.equipId, 1)) game.SellEquip(entry.equipId);
    // Then materials that nothing asks for, and gems, the plainest first; stones and certificates are kept.
    std::vector<ItemCollection> stacks = game.GetItemList(std::vector{ItemType::材料, ItemType::宝石}, {});
    std::ranges::sort(stacks, {}, [](const ItemCollection& entry) {
        // False sorts before true, so materials go before gems, and by level within each kind.
        return std::pair{entry.itemType != ItemType::材料, Items().GetItemLevel(entry.itemId)};
    });
    for (const ItemCollection& entry : stacks)
        if (!roomy() && !Needed(entry.itemId)) game.SellItem(entry.itemId);
}

void Player::SpendPoints() {
    for (Role* hero : G().AllHeroes()) {
        while (Roles().RolePoint(*hero) > 0) {
            const int spent[] = {hero->Liliang(), hero->Minjie(), hero->Zhili()};
            // The lowest attribute gets the point, the first of them on a tie: 2, 2, 1 raises the
            // third, and the next point then goes to 力量.
            const auto least = std::ranges::min_element(spent) - std::begin(spent);
            Roles().RoleAddPoint(*hero, attributes[static_cast<std::size_t>(least)]);
        }
    }
}

void Player::ChangeClass() {
    GameManager& game = G();
    // Reads the role when it is called, which is after the change, and so names the new class.
    const auto note = [&] { Note("class", Roles().RoleName(game.player->roleId)); };
    const double now = Worth(Roles().ToPlayerAttr(game.player->roleId));
    if (CityHas(&CityBtnContainer::transferBtn) && Cities().AbleTransfer()) {
        std::optional<int> best;
        // Starting at 5 % above the present worth rules out small gains, and the most valuable
        // certificate beyond that is taken.
        double bestWorth = now * 1.05;
        for (const ItemCollection& entry : game.TransferItems()) {
            const double worth = Worth(Roles().ToPlayerAttr(Items().TransferRoleId(entry.itemId)));
            if (worth > bestWorth) {
                best = entry.itemId;
                bestWorth = worth;
            }
        }
        // An empty text means that it worked. Returning here limits a round to one change, as
        // `now` no longer fits the new class.
        if (best && game.UseCertificate(*best).empty()) return note();
    }
    if (CityHas(&CityBtnContainer::convertBtn) && Cities().AbleConvert()) {
        for (const RaceType race : Races().raceTypes) {
            if (race == Roles().PlayerRaceType() || !game.ConvertShortage(race).empty()) continue;
            // Changing race asks for a gain of more than 10 %, measured on the default role of the
            // other race.
            if (Worth(Roles().ToPlayerAttr(Races().RaceData(race).defaultRoleId)) <= now * 1.1) continue;
            if (game.Convert(race).empty()) return note();
        }
    }
}

void Player::Exchange() {
    GameManager& game = G();
    for (const auto& [id, trade] : Duihuan().DuihuanDatas()) {
        if (game.ItemCount(trade.needItemId) < trade.count) continue;
        const ItemType type = Items().GetItemType(trade.duihuanItemId);
        bool wanted = false;
        if (Items().IsEquip(type) && _settings.mayEquip) {
            // Improves needs a piece with an id, so one of level 传说 is made for the comparison. It
            // has to be removed again whatever the outcome, or every round would leave one behind.
            const int equipId = Items().AddEquipItem(Items().CreateEquipItem(trade.duihuanItemId, ItemLevel::传说));
            wanted = Improves(equipId, 1.03);
            Items().RemoveEquipItem(equipId);
        } else if (type == ItemType::转职证) {
            wanted = game.ItemCount(trade.duihuanItemId) == 0 && Stronger(trade.duihuanItemId);
        }
        if (wanted) Duihuan().Trade(trade);
    }
}

// Fills the places for skills with learned skills of the class first, then those in use, then the
// rest. With three places, class skills 1 and 2, skills 5 and 1 in use and 7 also learned, the
// choice is 1, 2, 5.
void Player::EquipSkills() {
    PlayerRole& hero = *G().player;
    std::vector<int> wanted;
    for (const int skillId : Roles().roleDatas[hero.roleId].skills)
        if (Contains(hero.allSkills, skillId)) AddOnce(wanted, skillId);
    for (const int skillId : hero.skills) AddOnce(wanted, skillId);
    for (const int skillId : hero.allSkills) AddOnce(wanted, skillId);
    if (std::ssize(wanted) > G().MaxSkill()) wanted.resize(static_cast<std::size_t>(G().MaxSkill()));
    // The same skills in another order are left as they are.
    if (std::ranges::is_permutation(wanted, hero.skills)) return;
    G().ClearSkill();
    for (const int skillId : wanted) G().AddSkill(skillId);
}

void Player::Equip() {
    GameManager& game = G();
    for (Role* hero : game.AllHeroes()) {
        for (std::size_t slot = 0; slot < Role::slots.size(); ++slot) {
            std::optional<int> best;
            // Starting from the present power means that only a real gain replaces what is worn;
            // an equal piece does not.
            double bestPower = Power(*hero);
            int& worn = hero->*Role::slots[slot];
            for (const ItemCollection& entry : game.GetItemList(GameManager::slotTypes[slot])) {
                if (!GameManager::Fits(*hero, entry.itemId)) continue;
                const int before = std::exchange(worn, entry.equipId);
                if (const double power = Power(*hero); power > bestPower) {
                    best = entry.equipId;
                    bestPower = power;
                }
                // The old piece goes back after each trial, so Wear below finds the slot as it
                // really is and makes the actual change.
                worn = before;
            }
            if (best) game.Wear(*hero, slot, *best);
        }
    }
}

void Player::Forge() {
    GameManager& game = G();
    if (!CityHas(&CityBtnContainer::duanzaoBtn) || !Cities().AbleDuanzao()) return;
    Items().HechengBaoshiAll(false);
    game.useQianghua = game.ItemCount(ItemIds::Charm) > 0;
    for (Role* hero : game.AllHeroes()) {
        for (const int equipId : hero->WornEquipIds()) {
            // A few tries a round, while the odds are fair.
            for (int tries = 0; tries < 5; ++tries) {
                // Looked up on every try, because the odds below depend on the level that the last
                // success may have raised.
                const EquipItem& piece = *Items().GetEquipItem(equipId);
                const QianghuaData& row = Duanzao().GetQianghuaData(piece.itemLevel);
                if (Duanzao().QianghuaRate(row.rate, piece.qianghuaLevel) < 40) break;
                if (game.Strengthen(equipId).outcome == AnvilOutcome::拒绝) break;
            }
            for (int tries = 0; tries < 3; ++tries)
                if (game.Punch(equipId).outcome == AnvilOutcome::拒绝) break;
            // Looked up after the punching, so that new sockets are included. An itemId of 0 marks
            // an empty one.
            const EquipItem& piece = *Items().GetEquipItem(equipId);
            for (std::size_t socket = 0; socket < piece.slotDatas.size(); ++socket) {
                if (piece.slotDatas[socket].itemId != 0) continue;
                // Listed anew for each socket, since the gem set last may have been the only one
                // of its kind.
                const auto gems = game.GetItemList(ItemType::宝石);
                const auto best = std::ranges::max_element(
                    gems, {}, [](const ItemCollection& entry) { return Items().GetItemLevel(entry.itemId); });
                if (best == gems.end()) break;
                std::string refused;
                if (!game.Inlay(equipId, best->itemId, socket, refused)) break;
            }
        }
    }
}

void Player::Shop() {
    GameManager& game = G();
    if (!CityHas(&CityBtnContainer::shangdianBtn) || game.shopLevel <= 0) return;
    // Opening the shop restocks it once its countdown has run out.
    if (game.shopRefreshTime <= 0) game.RestockShop();
    for (std::size_t index = 0; index < game.shopItems.size();) {
        const ShopItem& goods = game.shopItems[index];
        bool wanted = false;
        if (goods.equipItem && _settings.mayEquip) {
            // A look at the piece on offer, which is no piece of the player's until it is bought.
            const int equipId = Items().AddEquipItem(*goods.equipItem);
            wanted = Improves(equipId, 1.03);
            Items().RemoveEquipItem(equipId);
        } else if (Items().GetItemType(goods.itemId) == ItemType::转职证) {
            wanted = game.ItemCount(goods.itemId) == 0 && Stronger(goods.itemId);
        } else if (Items().GetItemType(goods.itemId) == ItemType::材料) {
            // Only what a rebirth asks for.
            for (const RaceType race : Races().raceTypes)
                for (const ItemContainer& need : Races().RaceData(race).itemContainers)
                    wanted = wanted || (need.itemId == goods.itemId && game.ItemCount(need.itemId) < need.count);
        }
        // After a purchase the same index is looked at again, because the goods behind may have
        // moved up. Otherwise the loop goes on to the next.
        if (wanted && game.hunshi >= goods.hunshi && game.BuyShopItem(index).empty()) continue;
        ++index;
    }
}

void Player::Build() {
    GameManager& game = G();
    if (!CityHas(&CityBtnContainer::buildBtn)) return;
    std::vector<int> open = Cities().GetBuildList();
    // Sorted by rank, then by gold and wood together. Equal entries keep the order of the list.
    std::ranges::stable_sort(open, {}, [](int id) {
        const BuildItemData& building = Cities().buildItemDatas[id];
        return std::tuple{BuildOrder(building), building.consumeJinqian + building.consumeMucai};
    });
    for (const int id : open) {
        const BuildItemData& building = Cities().buildItemDatas[id];
        // Recruiting comes before the buildings that only open something.
        if (BuildOrder(building) == 4 && _settings.mayRecruit && game.renkou > game.GetExistingRenkou()) {
            const auto kinds = Cities().GetZhaomuRoleIds();
            const bool canRecruit = std::ranges::any_of(kinds, [&](int roleId) {
                return game.ConsumeResourVerify(Roles().RoleResourceConsume(roleId)).empty() &&
                       game.renkou >= game.GetExistingRenkou() + Roles().GetRenkou(roleId);
            });
            if (canRecruit) continue;
        }
        if (game.Build(id).empty()) continue;
        // The market makes up a resource that alone holds a building up.
        if (!game.IsBuilt(marketBuildingId)) continue;
        // With 25,000 wood needed and 3,000 in store, 22,000 are short and three lots of 10,000
        // are bought. Before each lot the gold must cover that lot on top of the building's own
        // price, so the purchase does not eat up what the building costs.
        const int shortWood = building.consumeMucai - game.mucai;
        if (shortWood > 0 && game.jinqian >= building.consumeJinqian + marketLot) {
            for (int bought = 0; bought < shortWood; bought += marketLot) {
                if (game.jinqian < building.consumeJinqian + marketLot) break;
                game.BuyResource(ResourceType::木材, marketLot);
            }
            // The second try may still be refused, if the gold ran out before enough lots were
            // bought; a later round tries again.
            game.Build(id);
        }
    }
}

void Player::Recruit() {
    GameManager& game = G();
    if (!CityHas(&CityBtnContainer::zhaomuBtn)) return;
    const NoteFirstTroops note{_report};
    const std::vector<int> kinds = Cities().GetZhaomuRoleIds();
    // Heroes first, as soon as they can be paid for.
    for (const int roleId : kinds)
        if (Roles().IsHero(roleId)) game.Recruit(roleId);

    std::vector<int> melee;
    std::vector<int> ranged;
    for (const int roleId : kinds)
        if (!Roles().IsHero(roleId)) (Roles().IsArcher(roleId) ? ranged : melee).push_back(roleId);
    // The strongest kind at its present level; the newer of two alike.
    const auto best = [](const std::vector<int>& pool) -> std::optional<int> {
        std::optional<int> chosen;
        for (const int roleId : pool)
            if (!chosen || TroopPower(roleId) >= TroopPower(*chosen)) chosen = roleId;
        return chosen;
    };
    const std::optional<int> front = best(melee);
    const std::optional<int> back = best(ranged);

    // A full roster makes room for a clearly stronger kind, one unit a round.
    if (game.renkou <= game.GetExistingRenkou() && !game.roleIds.empty()) {
        // The weakest unit gives way only to the best kind for its own position, which must be
        // more than 1.2 times as strong and take up no more population.
        const auto weakest = std::ranges::min_element(game.roleIds, {}, [](int roleId) { return TroopPower(roleId); });
        const int old = *weakest;
        const std::optional<int> better = Roles().IsArcher(old) ? back : front;
        if (better && *better != old && TroopPower(*better) > TroopPower(old) * 1.2 &&
            game.ConsumeResourVerify(Roles().RoleResourceConsume(*better)).empty() &&
            Roles().GetRenkou(*better) <= Roles().GetRenkou(old)) {
            // Price and population have been checked above, because the old unit is gone for good
            // at this point. Its id was copied before the roster changes.
            game.RemoveRoleId(old);
            game.Recruit(*better);
        }
    }

    for (;;) {
        const auto count = [&](bool archers) {
            return std::ranges::count_if(game.roleIds, [&](int id) { return Roles().IsArcher(id) == archers; });
        };
        // Keeps the two positions even, with the front first on a tie: four at the front and three
        // archers call for an archer. If one position has no kind to offer, the other fills the
        // roster.
        std::optional<int> next = count(false) <= count(true) ? front : back;
        if (!next) next = front ? front : back;
        // The market makes up grain when grain alone holds a recruit up.
        if (next && game.IsBuilt(marketBuildingId)) {
            const ResourceConsume cost = Roles().RoleResourceConsume(*next);
            if (game.liangshi < cost.liangshi && game.jinqian >= cost.jinqian + marketLot)
                game.BuyResource(ResourceType::粮食, marketLot);
        }
        // Recruit returns an empty text on success, so the loop goes on until neither position
        // accepts another unit.
        if (!next || !game.Recruit(*next).empty()) {
            // The other position may still fit or be affordable.
            const std::optional<int> other = next == front ? back : front;
            if (!other || !game.Recruit(*other).empty()) break;
        }
    }
}

// Takes the troops, the heroes' lives and all resources, but leaves the player, the buildings and
// the bag, from which the army has to be raised again.
void Player::Wipe() {
    GameManager& game = G();
    game.roleIds.clear();
    for (const auto& hero : game.roles) hero->isDie = true;
    for (const ResourceType type : ResourceConsume::types) game.SetResource(type, 0);
    game.hunshi = 0;
}

Report Player::Play(const std::function<void(const Milestone&)>& onMilestone) {
    _onMilestone = onMilestone;
    _report.goal =
        _settings.untilCity
            ? fmt::format("{}的每一处探索与挑战", Cities().GetCityName(*_settings.untilCity))
            : Cities().ChallengeName(
                  Cities().challengeDatas.KeysWhere([](const ChallengeData& row) { return row.isBoss; }).back());
    BeginNewGame();
    for (;;) {
        const double now = G().playerTime;
        // Checked before the limits, so a goal reached in the last moment counts as reached.
        if (GoalReached()) {
            _report.ending = Ending::达成;
            break;
        }
        if (now >= _settings.hoursAtMost * 3600) {
            _report.ending = Ending::超时;
            break;
        }
        if (now - _lastNew >= _settings.hoursStuck * 3600) {
            _report.ending = Ending::停滞;
            break;
        }
        if (_settings.wipeAtHour && !_wiped && now >= *_settings.wipeAtHour * 3600) {
            // Set once and never cleared here, so the setback comes a single time, in the first
            // round at or after its hour.
            _wiped = true;
            Wipe();
        }
        Improve();
        if (const auto target = NextTarget()) {
            Attempt(target->first, target->second);
            // Back to the top after every attempt, won or lost, so that the endings are checked
            // and the spoils spent before the next fight.
            continue;
        }
        // Everything open waits after a loss, or nothing is open: train until the soonest retry.
        double until = now + trainChunk;
        for (const auto& [key, at] : _retryAt) until = std::min(until, std::max(at, now + 60));
        Train(until - now);
    }
    const double now = G().playerTime;
    // Note measures a gap only when a new milestone comes, so the stretch from the last one to the
    // end has to be compared here.
    if (now - _lastNew > _report.longestGap) {
        _report.longestGap = now - _lastNew;
        _report.gapStart = _lastNew;
        _report.gapFrom = _lastNewName;
        _report.gapTo = _report.ending == Ending::达成 ? "the goal" : "the end";
    }
    _report.seconds = now;
    return _report;
}

}  // namespace kelvarin::Playthrough
