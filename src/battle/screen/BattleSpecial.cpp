/*
 * Plays the short pop-ups that a unit has queued and recycles the objects that play them.
 * PlayBattleSpecial takes the front entry of the unit's queue, fetches an idle player of that type
 * or instantiates one, places it and starts its clip. The player updates itself in LateUpdate and,
 * once the clip is over, emits BattleSpecialOver with itself as payload. The listener that
 * BattleSpecial::Init registers hides the player and puts it back in an idle list, so Init has to
 * run before the first pop-up.
 */
#include "battle/screen/BattleSpecial.h"

#include "battle/screen/ScreenPoint.h"
#include "battle/units/BattleRole.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/world/Animation.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// Where each pop-up goes: its template, whether it shows under the bars, and where on the unit.
struct SpecialRow {
    std::string_view templateName;
    bool isLow;
    BattlePointType anchor;
};

using enum BattlePointType;

/// By `BattleSpecialType`.
constexpr SpecialRow specialRows[] = {
    {"闪避", false, Header}, {"复活", true, None},    {"魔免", false, Header}, {"升级", false, Header},
    {"暴击", false, Header}, {"吸血", true, Body},    {"消失", true, None},    {"召唤", true, Body},
    {"重生", false, Header}, {"寄生", false, Header}, {"溅射", true, Body},    {"反击", true, Body},
    {"反弹", true, Body},    {"格挡", false, Header}, {"弹反", false, Header}, {"瞬移", true, None},
    {"偷袭", false, Header}, {"围攻", false, Header}, {"传承", false, Header},
};
// The assert checks the number of rows, not their order. A type inserted in the middle of the enum
// with its row added at the end still compiles, but the types after it then pick the wrong rows.
static_assert(std::size(specialRows) == enumCount<BattleSpecialType>);

}  // namespace

void BattleSpecialPlayer::Init(kelvarin::BattleSpecialType type) {
    _animation = &Get<Animation>("Animation");
    _battleSpecialType = type;
}

void BattleSpecialPlayer::SetCreatePosition(const BattleRole& role, BattlePointType pointType) {
    _battlePointType = pointType;
    const BattleFsm& fsm = *role.fsm;
    // Any point that is not one of these sits over the head.
    _roleTransfrom = fsm.headerTransform;
    switch (pointType) {
        // None still gets a starting place, the body, but LateUpdate does not follow it: 复活, 消失
        // and 瞬移 stay where the unit was when they began.
        case None: _roleTransfrom = fsm.bodyTransform; break;
        case Blood: _roleTransfrom = fsm.bloodTransform; break;
        case Body: _roleTransfrom = fsm.bodyTransform; break;
        case Bow: _roleTransfrom = fsm.bowTransform; break;
        case Foot: _roleTransfrom = fsm.footTransform; break;
        case Header: break;
    }
    GetNode().SetWorldPosition(ScreenPoint(*_roleTransfrom));
}

void BattleSpecialPlayer::Player() {
    GetNode().SetActive(true);
    _animation->Play();
}

void BattleSpecialPlayer::LateUpdate() {
    if (_battlePointType != None && _roleTransfrom) GetNode().SetWorldPosition(ScreenPoint(*_roleTransfrom));
    if (AnimationManager::PlayOver(*_animation, _animation->DefaultState().clip->name))
        Events().Emit(EventText::BattleSpecialOver, this);
}

void BattleSpecial::Init(Node& battleSpecialLow) {
    for (auto& idle : _battleSpecialPlayers) idle.Clear();
    _battleSpecialPlayering.clear();
    _battleSpecialLow = &battleSpecialLow;
    // BattleSpecialOver has two overloads, so the cast names the one that takes an event.
    Events().AddListener(
        EventText::BattleSpecialOver,
        {this, static_cast<void (BattleSpecial::*)(std::string_view, Payload)>(&BattleSpecial::BattleSpecialOver)});
}

void BattleSpecial::PlayBattleSpecial(BattleRole& role) {
    auto& waiting = role.BattleSpecialTypes();
    if (waiting.empty()) return;
    const kelvarin::BattleSpecialType type = waiting.front();
    waiting.erase(waiting.begin());
    // A value from outside the table looks like a dodge and stays where it starts.
    const bool known = Index(type) < std::size(specialRows);
    const SpecialRow& row = specialRows[known ? Index(type) : 0];

    // An unknown type borrows idle list 0, and BattleSpecialOver falls back to the same list when
    // the player comes back.
    BattleSpecialPlayer* player = _battleSpecialPlayers[known ? Index(type) : 0].Take();
    if (!player) {
        Node& layer = row.isLow && _battleSpecialLow ? *_battleSpecialLow : GetNode();
        player = &Instantiate(fmt::format("Prefabs/Animation/BattleSpecial/{}", row.templateName), layer)
                      .Get<BattleSpecialPlayer>();
        // The idle lists are kept by type, so a reused player already has the right one and skips
        // Init.
        player->Init(type);
    }
    // The place is set before Player() makes the node active, so a reused pop-up does not show
    // where it last stood.
    if (known) player->SetCreatePosition(role, row.anchor);
    player->Player();
    _battleSpecialPlayering.emplace_back(player);
}

void BattleSpecial::BattleSpecialOver(std::string_view, Payload udata) {
    const auto* player = udata.As<BattleSpecialPlayer*>();
    BattleSpecialOver(player ? *player : nullptr);
}

void BattleSpecial::BattleSpecialOver(BattleSpecialPlayer* battleSpecialPlayer) {
    if (!battleSpecialPlayer) return Log::Error("数据异常");
    RemoveFirst(_battleSpecialPlayering, Ref(battleSpecialPlayer));
    battleSpecialPlayer->Hide();
    const size_t index = Index(battleSpecialPlayer->BattleSpecialType());
    _battleSpecialPlayers[index < std::size(specialRows) ? index : 0].Put(*battleSpecialPlayer);
}

void BattleSpecial::OverPlayingSpecial() {
    // BattleSpecialOver takes the entry out of the vector, so the loop keeps working on the front.
    // The count taken at the start limits the passes to the pop-ups playing at that moment.
    for (size_t count = _battleSpecialPlayering.size(); count > 0 && !_battleSpecialPlayering.empty(); --count) {
        BattleSpecialPlayer* first = _battleSpecialPlayering.front().Get();
        if (!first) {
            _battleSpecialPlayering.erase(_battleSpecialPlayering.begin());
            continue;
        }
        BattleSpecialOver(first);
    }
}

}  // namespace kelvarin
