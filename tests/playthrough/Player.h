#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cities/CityData.h"
#include "engine/core/Object.h"

/// A player who plays the shipped content from a new game, undrawn, through the real rules and battles, with only what
/// a player has: the operations that the windows call. It keeps the game time of each first win, building and class.

namespace kelvarin {
class Battle;
struct Role;
}  // namespace kelvarin

namespace kelvarin::Playthrough {

/// One frame of the rules, as the game steps them.
inline constexpr float frameSeconds = 1.0f / 60;

/// What a playthrough aims for, what the player may use on the way, and when it gives up.
struct Settings {
    /// Every exploration and challenge of this city won once; without it, the last boss of the challenge table.
    std::optional<int> untilCity;
    bool mayRecruit = true;
    bool mayEquip = true;
    bool mayForge = true;
    /// At this game hour every troop and hero falls, and money, wood, grain, iron ore and soul stones are gone.
    std::optional<double> wipeAtHour;
    /// It gives up after this much game time, or this long without anything new.
    double hoursAtMost = 60;
    double hoursStuck = 10;
};

/// Something new: a first win, a building or a class.
struct Milestone {
    double seconds = 0;
    /// exploration, challenge, building or class.
    std::string kind;
    std::string name;
    /// The units that would go into the next fight, the hero among them.
    int armySize = 0;
    int heroLevel = 0;
};

enum class Ending { 达成, 停滞, 超时 };

/// What a playthrough came to: when each milestone fell, what it lost and its longest stall.
struct Report {
    std::vector<Milestone> milestones;
    std::optional<double> firstTroops;
    /// Fights of an exploration or a challenge not won before, lost.
    int losses = 0;
    /// Idle runs that ended with the army fallen.
    int idleLosses = 0;
    /// The longest stretch without anything new, and what came before and after it.
    double longestGap = 0;
    double gapStart = 0;
    std::string gapFrom;
    std::string gapTo;
    Ending ending = Ending::超时;
    double seconds = 0;
    std::string goal;
    /// The skill that the new-game dialog drew beside 勇者之心.
    std::string startingSkill;
    /// Frames of the rules that were played, and ticks of gathering that were skipped while nothing else ran.
    long long frames = 0;
    long long skippedTicks = 0;
};

/// Plays over the rules and the battlefield that are running: `Games::StartRules` and `Games::MakeBattle`.
class Player : public Object {
public:
    Player(Battle& battle, Settings settings);

    /// Begins a new game as the new-game dialog does, and plays to the goal or until it gives up. Each milestone goes
    /// to `onMilestone` as it comes.
    Report Play(const std::function<void(const Milestone&)>& onMilestone = {});

    // The steps of a round, for tests.

    /// A new game: the hero alone at the camp, the five points spent evenly, the starting skill drawn.
    void BeginNewGame();
    /// Everything between two fights: revive, sell, spend points, change class, equip, forge, shop, build, recruit.
    void Improve();
    void Build();
    void Recruit();
    void Equip();
    void Forge();
    void Shop();
    void ChangeClass();
    /// Trades at the exchange for a piece that makes a hero stronger, or a certificate of a stronger class.
    void Exchange();
    /// Kills every troop and hero and empties the purse but for grain's neighbours: what `--wipe-at` does.
    void Wipe();
    /// The next place to fight that has not been won, of those whose wait after a loss is over.
    std::optional<std::pair<BattleType, int>> NextTarget() const;
    /// Plays one exploration through all its stages, or one challenge. True on a win.
    bool Attempt(BattleType type, int id);
    /// Idles on the hardest exploration won, for that long or until the army falls; waits for income when no place
    /// can be idled.
    void Train(double seconds);
    /// Whether the goal is met.
    bool GoalReached() const;
    /// How strong a hero is, by the attribute computation: attack by speed, against hit points by armour.
    static double Power(const Role& role);
    static double TroopPower(int roleId);

    const Report& Result() const { return _report; }

private:
    /// One fight to its end. Battles of kind 挂机 go on by themselves from one to the next, until `_idleUntil`.
    bool Fight(const BattleData& data);
    void Frame();
    /// Plays frames, or skips whole ticks of gathering, for that much game time with nothing else running.
    void Wait(double seconds);
    void Note(const std::string& kind, const std::string& name);
    void NoteNewBuildings();
    void SpendPoints();
    void Revive();
    void Sell();
    void EquipSkills();
    /// Whether a piece, worn or not, would make some hero stronger by that factor in a slot that takes it.
    bool Improves(int equipId, double factor) const;
    /// Whether a certificate leads to a class of the hero's race that is stronger than his own.
    bool Stronger(int certificateId) const;
    /// Whether an item is asked for by a rebirth or an exchange.
    bool Needed(int itemId) const;
    /// Whether a city that the hero can reach shows this button.
    bool CityHas(bool CityBtnContainer::*button) const;
    int ArmySize() const;
    void OnGuajiContinue(int tansuoId);

    Battle& _battle;
    Settings _settings;
    Report _report;
    std::function<void(const Milestone&)> _onMilestone;
    double _lastNew = 0;
    std::string _lastNewName = "the start";
    bool _wiped = false;
    /// When a place lost may be tried again, and how often it was lost.
    std::map<std::pair<BattleType, int>, double> _retryAt;
    std::map<std::pair<BattleType, int>, int> _lost;
    /// Explorations where idling lost, and until when they are left alone.
    std::map<int, double> _idleRestAt;
    double _idleUntil = 0;
    bool _idleGoesOn = false;
    size_t _buildingsNoted = 0;
};

/// "1:02:03".
std::string Clock(double seconds);

}  // namespace kelvarin::Playthrough
