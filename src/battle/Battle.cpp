/*
 * Sets up a fight on a battlefield that is used again and again. Init finds the field's nodes,
 * opens the battle canvas and adds the listeners; it must run before BattleBegin, which stores the
 * battle's data and rebuilds the field through BattleInit. That clears the last fight, brings in
 * the enemies and then the player's side, and starts one skill routine for each side. Units of
 * both sides are built by CreateBaseRole, which puts them in their side's list, under its node and
 * at a random place; the CreateActor and CreateEnemy methods then load their numbers.
 */
#include "battle/Battle.h"

#include "battle/effects/AnimationManager.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "battle/throws/Throw.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "engine/core/Random.h"
#include "engine/templates/Template.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

void Battle::Init() {
    _battleIsOver = false;
    _guajiSaveIntervalTime = 5;
    _actorTransform = &At("Actor");
    _enemyTransform = &At("Enemy");
    _throwPoolTransform = &At("ThrowPool");
    _graveTransform = &At("Grave");
    _backgroundTransform = &At("Background");
    _backgroundSprite = &_backgroundTransform->Get<SpriteRenderer>();
    Animations().Clear();
    Animations().SetEffect(At("Effect"));

    const GameManager& game = Game();
    // The middle of the field is also its half size: coordinates run from 0 to twice this value,
    // and both the placing of units and KeepInView count on that.
    _centerPoint = {game.CameraOffsetX(), game.CameraOffsetY()};
    _backgroundTransform->position = _centerPoint;

    _battleCanvasCtrl = &UIMgr::Instance().ShowUIWindow<kelvarin::BattleCanvasCtrl>("Prefabs/UI/Battle/BattleCanvas",
                                                                                    CanvasLayer::Game);
    _battleCanvasCtrl->Init();

    EventManager& events = Events();
    events.AddListener(EventText::GetExperience, {this, &Battle::GetExperience});
    events.AddListener(EventText::CreateGrave, {this, &Battle::CreateGrave});
    events.AddListener(EventText::HideGrave, {this, &Battle::HideGrave});
    events.AddListener(EventText::BattlePause, {this, &Battle::BattlePause});
    events.AddListener(EventText::BattlePauseRemove, {this, &Battle::BattlePauseRemove});
    events.AddListener(EventText::BattleLeave, {this, &Battle::BattleLeave});
    events.AddListener(EventText::RebornAction, {this, &Battle::RebornAction});
    events.AddListener(EventText::RefreshEnemyRaceType, {this, &Battle::RefreshEnemyRaceType});
    events.AddListener(EventText::RefreshEnemyDefType, {this, &Battle::RefreshEnemyDefType});
    events.AddListener(EventText::RefreshEnemyDefValue, {this, &Battle::RefreshEnemyValue});

    _actorReborning = {};
    _enemyReborning = {};
    _isPause = false;
}

void Battle::BattleBegin(const kelvarin::BattleData& battleData) {
    // Stored before the set-up starts, because LoadActors and IsTraining read the member and not
    // the argument of BattleInit. Both must therefore describe the same battle.
    _battleData = battleData;
    Show();
    BattleInit(_battleData);
}

void Battle::BattleInit(const kelvarin::BattleData& battleData) {
    // Ids start again with each fight and go to the enemies first: three enemies get 0 to 2, and
    // the first unit of the player's side gets 3.
    roleIndex = 0;
    ResetBattle();
    LoadEnemy(battleData.armies);
    LoadActors();
    SetCameraPosition();
    _backgroundSprite->sprite = &Game().battleEnvSprites[battleData.battleEnvType];

    const bool bringsOwnLeave = battleData.battleType == BattleType::挂机 || battleData.battleType == BattleType::木桩;
    if (bringsOwnLeave) {
        _battleCanvasCtrl->HideBattleBtn();
    } else {
        _battleCanvasCtrl->ShowBattleBtn();
    }
    HideAllGrave();
    StartFight();
}

void Battle::StartFight() {
    // The field outlives the fight, so the skill routines of the previous one would otherwise run
    // on beside the two started here.
    StopRoutines();
    StartRoutine(FindSkill(Camp::我方));
    StartRoutine(FindSkill(Camp::敌方));
}

void Battle::ResetBattle() {
    // The lists hold plain pointers to components on the nodes destroyed below. Routines are
    // stopped while those units still exist, and the lists are emptied before their nodes go;
    // ClearData then does the same for the per-frame lists.
    for (BattleRole* role : _actors) role->fsm->StopRoutines();
    for (BattleRole* role : _enemies) role->fsm->StopRoutines();
    _actorReborning = {};
    _enemyReborning = {};

    _actors.clear();
    _enemies.clear();
    _actorTransform->DestroyChildren();
    _enemyTransform->DestroyChildren();

    Animations().Reset();
    ClearData();
    _battleIsOver = false;
    _battleCanvasCtrl->RecoveryAllBloodItem();
    _battleCanvasCtrl->Show();
    _isPause = false;
}

void Battle::ClearData() {
    activeActors.clear();
    activeEnemies.clear();
    unactiveActors.clear();
    unactiveEnemies.clear();
}

void Battle::LoadEnemy(const std::vector<Armies>& enemies) {
    for (const Armies& armies : enemies) {
        for (int i = 0; i < armies.count; ++i) {
            BattleRole& role = CreateEnemy(armies.roleId, armies.level, armies.size, armies.experience);
            role.id = SetRoleIndex();
            _battleCanvasCtrl->CreateBlood(role);
            if (IsTraining()) {
                const GameManager& game = Game();
                // Written after CreateEnemy, so in training the chosen defence replaces the loaded
                // one, even where size has scaled it.
                role.def = game.defValue;
                role.SetRaceType(static_cast<RaceType>(game.raceType));
                role.SetDefType(static_cast<DefType>(game.defType));
            }
        }
    }
}

void Battle::LoadActors() {
    const std::span<const int> allowed = GameUtils::GetBattleRoleIds(_battleData.battleType, _battleData.battleItemId);
    const GameManager& game = Game();
    const auto join = [this](BattleRole& role) {
        role.id = SetRoleIndex();
        _battleCanvasCtrl->CreateBlood(role);
    };

    // The hero is let in as the 勇者 whatever class it has taken since, as the check before the fight lets it in.
    if (!game.player->isXiuxi && GameUtils::IsAllowed(allowed, Param::defaultPlayerRoleId))
        join(CreateActor(game.player));
    for (const auto& hero : game.roles)
        if (!hero->isDie && !hero->isXiuxi && GameUtils::IsAllowed(allowed, hero->roleId)) join(CreateActor(hero));
    // The roster may change as units come in, so it is read from a copy.
    const std::vector<int> roster = game.roleIds;
    // One entry makes one unit: an id that stands in the roster three times brings in three units.
    for (const int roleId : roster)
        if (GameUtils::IsAllowed(allowed, roleId)) join(CreateActor(roleId, game.GetArmyLevel(roleId)));
}

BattleRole& Battle::CreateActor(const std::shared_ptr<Role>& role) {
    const int shapeId = Roles().BattleRoleId(*role);
    BattleRole& unit = CreateBaseRole(shapeId, Camp::我方);
    unit.LoadRole(role);
    // A hero may fight in the shape of another role. The prefab comes from that shape and the
    // numbers from the hero, except for range and speed, which have to suit the figure on the
    // field.
    if (shapeId != role->roleId) {
        const RoleData& shape = Roles().roleDatas[shapeId];
        unit.atkRange = shape.atkRange;
        unit.speed = shape.speed;
    }
    // Comes last, once range and speed are settled.
    unit.StartAutoActions();
    return unit;
}

BattleRole& Battle::CreateActor(int roleId, int level) {
    BattleRole& unit = CreateBaseRole(roleId, Camp::我方);
    unit.LoadRole(roleId, level, false);
    unit.StartAutoActions();
    return unit;
}

// Size is an addition to the normal size, not a factor: 0.5 makes the unit 1.5 times as large, and
// 0 or less leaves it as loaded.
BattleRole& Battle::CreateEnemy(int roleId, int level, float size, int experience) {
    BattleRole& unit = CreateBaseRole(roleId, Camp::敌方);
    unit.LoadRole(roleId, level, true);
    if (size > 0) {
        const float grow = 1 + size;
        for (const std::string_view part : {"Model", "Point"}) {
            Node& node = unit.At(part);
            node.scale = {grow * node.scale.x, node.scale.y * grow};
        }
        // Keeps the filled part of the health bar the same. With size 0.5, a unit at 100 of 200
        // goes to 150 of 300.
        const float share = ToFloat(unit.hp) / ToFloat(unit.maxHp);
        unit.maxHp = ToInt(ToFloat(unit.maxHp) * grow);
        unit.hp = ToInt(ToFloat(unit.maxHp) * share);
        unit.atk = ToInt(ToFloat(unit.atk) * grow);
        unit.def = ToInt(ToFloat(unit.def) * grow);
        unit.atkRange *= grow;
        unit.speed *= grow;
        unit.atkSpeed *= grow;
        // CreateBaseRole has already fitted the unit into the field, but at its old size; the
        // grown figure may stick out again.
        KeepInView(unit);
    }
    // Only a positive value replaces the experience that the unit already has.
    if (experience > 0) unit.experience = experience;
    unit.StartAutoActions();
    return unit;
}

BattleRole& Battle::CreateBaseRole(int roleId, Camp camp) {
    Node& node = Roles().LoadRolePrefab(roleId).Instantiate(GetNode());
    if (auto* collider = node.GetComponent<BoxCollider>()) collider->SetEnabled(false);
    for (SpriteRenderer* renderer : node.At("Model").GetComponentsInChildren<SpriteRenderer>())
        renderer->SetLayer("Role");

    // AddRole looks the ring up by this exact name to colour it for its side.
    Instantiate("Prefabs/Battle/Ring", node).name = "Ring";
    auto& fsm = node.AddComponent<BattleFsm>();
    auto& role = node.AddComponent<BattleRole>();
    role.Init(roleId);
    fsm.Init();
    // The camp must be set before the next two calls: they choose the list, the parent node and
    // the part of the field by it.
    role.SetRoleCamp(camp);
    AddRole(role);
    SetRolePosition(role);
    return role;
}

void Battle::AddRole(BattleRole& battleRole) {
    const bool ours = battleRole.camp == Camp::我方;
    List(battleRole.camp).push_back(&battleRole);
    // Being a child of the side's node is what lets ResetBattle destroy all units of a side at
    // once.
    battleRole.GetNode().SetParent(ours ? *_actorTransform : *_enemyTransform);
    if (Node* ring = battleRole.GetNode().Find("Ring")) {
        ring->At("Ours").SetActive(ours);
        ring->At("Theirs").SetActive(!ours);
    }
}

void Battle::RemoveRole(BattleRole& battleRole) {
    RemoveFirst(List(battleRole.camp), &battleRole);
}

void Battle::DestroyRole(BattleRole& battleRole) {
    // The list must let go of its plain pointer before the node, and the unit with it, is
    // destroyed.
    RemoveRole(battleRole);
    battleRole.GetNode().Destroy();
}

// Units that throw stand behind those that do not. With a middle at y = 6, the player's throwers
// get 0.25 to 2 and the others 2 to 4, while enemies get 8 to 10 and their throwers 10 to 10.5. In
// training the enemy stands in the middle.
void Battle::SetRolePosition(BattleRole& battleRole) {
    const float cx = _centerPoint.x;
    const float cy = _centerPoint.y;
    const bool ranged = Roles().ThrowId(battleRole.RoleId()) > 0;
    const float x = Random::Float(0, 2 * cx);
    Vec2 position{x, 0};
    if (battleRole.camp == Camp::我方) {
        position.y = ranged ? Random::Float(0.25f, cy / 3) : Random::Float(cy / 3, 2 * cy / 3);
    } else if (IsTraining()) {
        position = _centerPoint;
    } else {
        position.y =
            ranged ? Random::Float(cy + 2 * cy / 3, cy + 3 * cy / 4) : Random::Float(cy + cy / 3, cy + 2 * cy / 3);
    }
    battleRole.GetNode().position = position;
    KeepInView(battleRole);
}

void Battle::KeepInView(BattleRole& battleRole) const {
    Node& node = battleRole.GetNode();
    const Vec2 at = node.WorldPosition();
    // Starts as the single point where the unit stands, so that a figure without any visible box
    // still gives a usable rectangle.
    Rect body{at, at};
    for (const SpriteRenderer* part : node.At("Model").GetComponentsInChildren<SpriteRenderer>()) {
        const Rect box = part->Bounds();
        if (box.IsEmpty()) continue;
        body = {glm::min(body.min, box.min), glm::max(body.max, box.max)};
    }
    const float width = 2 * _centerPoint.x;
    float shift = 0;
    // On a field 10 wide, a figure from -0.5 to 1.5 moves right by 0.5, and one from 9 to 10.4
    // moves left by 0.4. Height is not looked at.
    if (body.min.x < 0) shift = -body.min.x;
    if (body.max.x > width) shift = width - body.max.x;
    // A figure as wide as the field cannot be fitted in and stays put. This also covers one that
    // sticks out on both sides, where the second shift has overwritten the first.
    if (body.Size().x >= width || shift == 0) return;
    // Only the figure moves, and its bar and numbers with it: where the unit stands for the fight stays.
    node.At("Model").position.x += shift;
    // Summed up, not set, because an enemy with a size passes through here twice.
    battleRole.drawnShift += shift;
}

void Battle::SetCameraPosition() {
    Game().Camera().GetNode().position = _centerPoint;
}

// LoadEnemy gives these values to training units as they are made; this method and the two after
// it carry later changes to the enemies already on the field, the fallen included.
void Battle::RefreshEnemyRaceType() {
    for (BattleRole* role : _enemies) role->SetRaceType(static_cast<RaceType>(Game().raceType));
}

void Battle::RefreshEnemyDefType() {
    for (BattleRole* role : _enemies) role->SetDefType(static_cast<DefType>(Game().defType));
}

void Battle::RefreshEnemyValue() {
    for (BattleRole* role : _enemies) role->def = Game().defValue;
}

}  // namespace kelvarin
