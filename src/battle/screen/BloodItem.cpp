/*
 * Draws the health bars over the units and shares their icons. Blood makes or reuses a bar when
 * CreateRoleBlood arrives and steps its bars in LateUpdate; a step moves the bar to its unit, sets
 * its fill and brings its icons up to date. A bar whose unit is dead or inactive emits RoleDie,
 * and Blood answers by unlinking the bar and pooling it. Icon images and halo sprites go through
 * BattleBloodManager, which the bars share. Blood::Init has to run before a bar shows icons, since
 * it hands UIMgr the node under which they are made.
 */
#include "battle/screen/BloodItem.h"

#include "battle/screen/ScreenPoint.h"
#include "battle/units/BattleRole.h"
#include "data/player/GameManager.h"
#include "data/skills/BuffManager.h"
#include "engine/Screen.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"

namespace kelvarin {

namespace {

constexpr std::string_view duelIcon = "决斗";
constexpr float wideLevel = 35;
constexpr float narrowLevel = 22;
/// Design pixels at the top of the screen that a bar stays below: the battle's buttons and the bar's rows of icons.
constexpr float topClearance = 200;

}  // namespace

// Icons

void BattleBloodManager::Init() {
    _buffDataImages.Clear();
    _haloSprites.clear();
}

Image& BattleBloodManager::GetBuffData(Node& content) {
    if (Image* idle = _buffDataImages.Take()) {
        idle->GetNode().SetParent(content);
        return *idle;
    }
    return Instantiate("Prefabs/UI/Battle/BuffUIData", content).Get<Image>();
}

void BattleBloodManager::RecoveryBuffData(Image& image) {
    image.GetNode().SetActive(false);
    if (Node* pool = UIMgr::Instance().BuffDataPool()) image.GetNode().SetParent(*pool);
    _buffDataImages.Put(image);
}

const Sprite& BattleBloodManager::GetBuffDataSprite(BuffType buffType) const {
    return Buffs().LoadBuffSprite(buffType);
}

const Sprite& BattleBloodManager::GetHaloDataSprite(std::string_view spriteIndex) {
    // The first request for a name loads the sprite and later ones return the stored pointer, so a
    // sprite has to live until Init empties the map.
    auto found = _haloSprites.find(std::string(spriteIndex));
    if (found == _haloSprites.end())
        found = _haloSprites.emplace(spriteIndex, &Buffs().LoadHaloSprite(spriteIndex)).first;
    return *found->second;
}

// A bar

void BloodItem::Init() {
    _hpSprite = &Get<Image>("Hp/Value");
    _buffDataContent = &At("BuffData");
    _haloDataContent = &At("HaloData");
    _levelRect = &At("Level");
    _unitNum = &Get<Image>("Level/个位");
    _thenNum = &Get<Image>("Level/十位");
    _baiNum = &Get<Image>("Level/百位");
}

void BloodItem::Show(BattleRole& battleRole) {
    _battleRole = &battleRole;
    battleRole.SetBloodItem(this);
    RefreshColor();
    RefreshPosition();
    SetLevel(battleRole.Level());
    GetNode().SetActive(true);
}

void BloodItem::Hide() {
    // The unit may have been given another bar since, so its link is cleared only while it still
    // points here.
    if (BattleRole* role = _battleRole.Get(); role && role->GetBloodItem() == this) role->SetBloodItem({});
    _battleRole = {};
    GetNode().SetActive(false);
}

void BloodItem::RefreshColor() {
    const BattleRole& role = *_battleRole;
    if (role.camp != Camp::我方) {
        _hpSprite->color = BattleBloodManager::EnemyColor;
    } else {
        _hpSprite->color = role.IsPlayer() ? BattleBloodManager::PlayerColor : BattleBloodManager::ActorColor;
    }
}

void BloodItem::RefreshPosition() {
    const BattleRole& role = *_battleRole;
    // A unit high on the field keeps its bar, and the icons above it, clear of the battle's buttons.
    const Vec2 point = ScreenPoint(*role.fsm->bloodTransform, {role.drawnShift, 0});
    // On a screen 1080 high, the bar goes no higher than 880.
    GetNode().SetWorldPosition({point.x, std::min(point.y, Screen::Get().Size().y - topClearance)});
    // 30 of 120 hit points fill a quarter. A maximum of 0 gives an empty bar instead of a division
    // by zero, and hit points above the maximum give a full one.
    _hpSprite->fillAmount = role.maxHp > 0 ? Clamp01(ToFloat(role.hp) / ToFloat(role.maxHp)) : 0;
}

void BloodItem::SetLevel(int level) {
    const bool hundreds = level >= 100;
    _levelRect->Box().SetWidth(hundreds ? wideLevel : narrowLevel);
    _levelRect->position.x = hundreds ? -24 : -11;
    _unitNum->SetSprite(Buffs().GetNumber(level % 10));
    // Level 7 shows one digit and level 42 two. At 105 the tens digit is 0 but has to show between
    // the 1 and the 5, hence the test for hundreds.
    const bool tens = level % 100 > 9 || hundreds;
    _thenNum->GetNode().SetActive(tens);
    if (tens) _thenNum->SetSprite(Buffs().GetNumber(level % 100 / 10));
    _baiNum->GetNode().SetActive(hundreds);
    if (hundreds) _baiNum->SetSprite(Buffs().GetNumber(std::min(level / 100, 9)));
}

ScratchList<BuffType> BloodItem::GetShowBuffs() const {
    ScratchList<BuffType> shown;
    for (const BuffType type : _battleRole->buffs.Types()) {
        const BuffType icon = Buffs().IconType(type);
        // The filter looks at the type itself, the duplicate check at its icon: two kinds with one
        // icon give a single entry, at the place of the first.
        if (type != BuffType::吸血 && !Contains(shown, icon)) shown.push_back(icon);
    }
    return shown;
}

ScratchList<std::string_view> BloodItem::GetShowHalos() const {
    ScratchList<std::string_view> shown;
    for (const Halo& halo : _battleRole->Halos())
        if (!Contains(shown, halo.spriteIndex)) shown.push_back(halo.spriteIndex);
    return shown;
}

void BloodItem::Step() {
    // RoleDie leads back to Blood, which hides this very bar and clears its unit, so the step has
    // to end with that emit.
    BattleRole* role = _battleRole.Get();
    if (!role) return;
    // A parasite that has gone into its host is gone from the field too.
    if (role->IsDead() || !role->GetNode().IsActive()) return Events().Emit(EventText::RoleDie, role);
    RefreshPosition();
    RefreshIcons();
}

void BloodItem::RefreshIcons() {
    BattleBloodManager& icons = BattleBloodManager::Instance();
    ScratchList<const Sprite*> wanted;
    const ScratchList<BuffType> buffs = GetShowBuffs();
    for (const BuffType type : buffs) wanted.push_back(&icons.GetBuffDataSprite(type));
    for (const std::string_view halo : GetShowHalos()) wanted.push_back(&icons.GetHaloDataSprite(halo));
    if (_battleRole->IsBattle()) wanted.push_back(&icons.GetHaloDataSprite(duelIcon));
    // Equal pictures are not enough: if the number of buffs differs, an icon has moved from one
    // row to the other, so the count is compared too.
    if (std::ranges::equal(wanted, _shownIcons) && buffs.size() == _shownBuffCount) return;

    // Images that no longer exist are dropped first, since the loop below dereferences the entries
    // it reuses.
    std::erase_if(_buffImages, [](const Ref<Image>& image) { return !image; });
    while (_buffImages.size() < wanted.size())
        _buffImages.emplace_back(&icons.GetBuffData(*UIMgr::Instance().BuffDataPool()));
    for (size_t i = 0; i < wanted.size(); ++i) {
        Image& image = *_buffImages[i];
        image.GetNode().SetParent(i < buffs.size() ? *_buffDataContent : *_haloDataContent);
        // Moving the images to the end one by one leaves each row in the order of `wanted`,
        // wherever a reused image stood before.
        image.GetNode().SetAsLastSibling();
        image.SetSprite(*wanted[i]);
        image.GetNode().SetActive(true);
    }
    while (_buffImages.size() > wanted.size()) {
        icons.RecoveryBuffData(*_buffImages.back());
        _buffImages.pop_back();
    }
    _shownIcons.assign(wanted.begin(), wanted.end());
    _shownBuffCount = buffs.size();
}

// The layer

void Blood::Init() {
    UICtrl::Init();
    _buffBloodItems.clear();
    _buffBloodItemPool.Clear();
    UIMgr::Instance().SetBuffDataPool(&At("BuffDataPool"));
    Events().AddListener(EventText::RoleDie, {this, &Blood::RoleDie});
    Events().AddListener(EventText::CreateRoleBlood, {this, &Blood::CreateRoleBlood});
}

void Blood::CreateBuffBloodItems(BattleRole& battleRole) {
    BloodItem* bar = _buffBloodItemPool.Take();
    if (!bar) {
        bar = &Instantiate("Prefabs/UI/Battle/BloodItem", GetNode()).Get<BloodItem>();
        bar->Init();
    }
    _buffBloodItems.emplace_back(bar);
    bar->Show(battleRole);
}

void Blood::CreateRoleBlood(BattleRole* battleRole) {
    CreateBuffBloodItems(*battleRole);
}

void Blood::RecoveryBloodItem(BloodItem& bloodItem) {
    bloodItem.Hide();
    _buffBloodItemPool.Put(bloodItem);
}

void Blood::RoleDie(BattleRole* battleRole) {
    for (auto bar = _buffBloodItems.begin(); bar != _buffBloodItems.end(); ++bar) {
        if (!*bar || (*bar)->GetBattleRole() != battleRole) continue;
        // The reference is taken before erase, which removes the Ref but not the bar. Erase also
        // invalidates the iterator, so the search ends here.
        BloodItem& found = **bar;
        _buffBloodItems.erase(bar);
        return RecoveryBloodItem(found);
    }
}

void Blood::RecoveryAllBloodItem() {
    // RecoveryBloodItem leaves the vector alone, so the loop can run over it; clear then drops the
    // entries together.
    for (const Ref<BloodItem>& bar : _buffBloodItems)
        if (bar) RecoveryBloodItem(*bar);
    _buffBloodItems.clear();
}

void Blood::HideAllBuffBloodItems() {
    // The bars keep their units and their places in the list, so LateUpdate goes on stepping them
    // while they are hidden.
    for (const Ref<BloodItem>& bar : _buffBloodItems)
        if (bar) bar->GetNode().SetActive(false);
}

void Blood::LateUpdate() {
    // A bar may go back to the pool during its own step, and then the next one takes its place.
    for (size_t i = 0; i < _buffBloodItems.size();) {
        BloodItem* bar = _buffBloodItems[i].Get();
        if (bar) bar->Step();
        // With bars A, B and C, if B leaves during its step, C moves to index 1; the comparison
        // fails and i stays at 1, so C is not skipped. An empty entry equals the null in `bar` and
        // is passed over.
        if (i < _buffBloodItems.size() && _buffBloodItems[i].Get() == bar) ++i;
    }
}

}  // namespace kelvarin
