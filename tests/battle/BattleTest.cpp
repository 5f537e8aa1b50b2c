/*
 * Gives the battle tests their ground: it writes role tables from plain rows, begins an empty
 * fight and puts single units into it. A test calls SetRoles first, then Begin, then Spawn, and
 * after that either runs frames or calls Measure to work with distances without a frame.
 */
#include "battle/BattleTest.h"

#include "support/Drive.h"

namespace kelvarin {

namespace {

// The fields go by position, so the arguments must keep the order of the table's columns, and
// enums are written as their index. The id is used twice: role 5 begins "5,单位5,测试".
std::string ToRow(const UnitRow& row) {
    return fmt::format(
        "{0},单位{0},测试,{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13},{14},0,0,0,单位,10,10,1,{15},"
        "0@0@0@0@0,0@0@0@0@0,0@0@0@0@0,{16},{17}",
        row.roleId, Index(row.raceType), row.hp, row.speed, row.atkSpeed, row.damageFrame, row.skillFrame, row.skills,
        row.atk, row.def, Index(row.atkType), Index(row.defType), row.atkRange, row.throwId, row.isHero ? 1 : 0,
        row.renkou, row.experience, row.model);
}

}  // namespace

BattleTest::BattleTest() : battle(&Games::MakeBattle()) {
    // Numbers are for the tests that look at them.
    Game().showDamage = false;
}

void BattleTest::SetRoles(std::vector<UnitRow> rows) {
    // The row for 22 is added only when a test has not given its own, so that the id does not
    // stand in the table twice.
    if (std::ranges::none_of(rows, [](const UnitRow& row) { return row.roleId == 22; }))
        rows.push_back({.roleId = 22, .isHero = true});
    std::string table;
    for (const UnitRow& row : rows) table += ToRow(row) + "\n";
    ReplaceTable("Role", table);
}

void BattleTest::Begin(BattleType type, int battleItemId) {
    // Nobody of the player's may join: the tests bring in whom they need.
    Game().player->isXiuxi = true;
    Game().roleIds.clear();
    // A test may begin several fights in a row, and throws still in flight must not reach the
    // units of the next one.
    battle->RemoveAllThrows();
    battle->BattleBegin({.battleType = type, .battleItemId = battleItemId});
}

// Does by hand what a new unit needs: an index, a health bar and a place. The battle keeps the
// unit, and the caller gets only a reference.
BattleRole& BattleTest::Spawn(int roleId, Camp camp, Vec2 position, int level) {
    BattleRole& role =
        camp == Camp::我方 ? battle->CreateActor(roleId, level) : battle->CreateEnemy(roleId, level, 0, 0);
    role.id = battle->SetRoleIndex();
    battle->BattleCanvasCtrl().CreateBlood(role);
    role.GetNode().position = position;
    return role;
}

void BattleTest::Measure() {
    // The active units are gathered first, so that those spawned since the last frame are measured
    // too.
    battle->RefreshActiveRoles();
    battle->MeasureDistances();
}

void BattleTest::Frames(int count) {
    Drive::Step(count);
}

bool BattleTest::FightOut(float seconds) {
    return Drive::WaitUntil(seconds, [this] { return battle->IsOver(); });
}

std::string BattleTest::PassiveSkill(int skillId, const std::string& passives) {
    // The row carries no line end, so a caller who adds more rows after it has to add one.
    return fmt::format("{0},被动{0},测试,图,4,{1},0", skillId, passives);
}

}  // namespace kelvarin
