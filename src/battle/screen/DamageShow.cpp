/*
 * Floats damage and healing numbers over units. A DamageShowItem event reaches CreateShow, which
 * takes an idle number or makes one, lists it in _showing and starts it. LateUpdate steps the
 * active numbers; one whose time is up or whose anchor is gone emits DamageItemHide, and AddPools
 * hides it and returns it to the idle list. DamageShow::Init has to run first, as it registers
 * both events.
 */
#include "battle/screen/DamageShow.h"

#include "battle/screen/ScreenPoint.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// How far a number rises in a second, in design pixels.
constexpr float risePerSecond = 100;

/// The colour, size and weight of one kind of damage number.
struct NumberStyle {
    Color color;
    float fontSize;
    bool bold;
};

/// By `DamageShowType`.
constexpr NumberStyle numberStyles[] = {
    {{1, 52 / 255.0f, 52 / 255.0f, 1}, 32, false},
    {{121 / 255.0f, 1, 128 / 255.0f, 1}, 32, false},
    {{207 / 255.0f, 0, 0, 1}, 42, true},
};

}  // namespace

void DamageItemShow::Init() {
    _value = &Get<Text>();
    GetNode().SetActive(false);
}

void DamageItemShow::Show(BattleRole& role, int value, DamageShowType damageShowType) {
    _value->SetText(fmt::format("{}", value));
    _anchor = role.fsm->headerTransform;
    _shift = {role.drawnShift, 0};
    if (!_anchor || role.IsDestroyed()) return;
    GetNode().SetWorldPosition(ScreenPoint(*_anchor, _shift));
    _currentTime = 0;
    // The table has three rows, so the index of the type must be 0 to 2; a new kind needs a row of
    // its own there.
    const NumberStyle& style = numberStyles[Index(damageShowType)];
    _value->color = style.color;
    _value->SetFontSize(style.fontSize);
    _value->bold = style.bold;
    GetNode().opacity = 1;
    GetNode().SetActive(true);
}

void DamageItemShow::Hide() {
    GetNode().SetActive(false);
    _anchor = {};
}

void DamageItemShow::Step() {
    _currentTime += Time::Delta();
    if (_currentTime >= Param::damageAnimtion || !_anchor) {
        // AddPools runs inside this emit and clears _anchor, so the step must not go on to the
        // lines that read it.
        Events().Emit(EventText::DamageItemHide, this);
        return;
    }
    // The rise is added after the projection, so the camera does not scale it: half a second in,
    // the number stands 50 above its anchor on the canvas.
    GetNode().SetWorldPosition(ScreenPoint(*_anchor, _shift) + Vec2{0, _currentTime * risePerSecond});
    GetNode().opacity = Param::damageAnimtion - _currentTime;
}

void DamageShow::Init() {
    _damageItemShow.Clear();
    _showing.clear();
    Events().AddListener(EventText::DamageShowItem, {this, &DamageShow::DamageShowItem});
    Events().AddListener(EventText::DamageItemHide, {this, &DamageShow::AddPools});
}

void DamageShow::DamageShowItem(const DamageItemContainer& container) {
    CreateShow(*container.role, container.value, container.damageShowType);
}

void DamageShow::CreateShow(BattleRole& role, int value, DamageShowType damageShowType) {
    DamageItemShow* number = _damageItemShow.Take();
    if (!number) {
        number = &Instantiate("Prefabs/UI/Battle/DamageItemShow", GetNode()).Get<DamageItemShow>();
        number->Init();
    }
    _showing.emplace_back(number);
    number->Show(role, value, damageShowType);
}

void DamageShow::AddPools(DamageItemShow* damageItemShow) {
    // A number that is no longer listed is ignored, which keeps a second call from putting it in
    // the idle list twice.
    if (!RemoveFirst(_showing, Ref(damageItemShow))) return;
    damageItemShow->Hide();
    _damageItemShow.Put(*damageItemShow);
}

void DamageShow::RecoveryAllDamageItem() {
    while (!_showing.empty()) {
        // The Ref is copied because pop_back destroys the entry it came from.
        Ref<DamageItemShow> number = _showing.back();
        _showing.pop_back();
        if (!number) continue;
        number->Hide();
        _damageItemShow.Put(*number);
    }
}

void DamageShow::LateUpdate() {
    // A number that is done leaves the list during its own step.
    for (size_t i = 0; i < _showing.size();) {
        DamageItemShow* number = _showing[i].Get();
        if (number && number->GetNode().IsActive()) number->Step();
        if (i < _showing.size() && _showing[i].Get() == number) ++i;
    }
}

}  // namespace kelvarin
