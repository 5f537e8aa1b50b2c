/*
 * Runs the opening of a new game and writes the player's choices into the game state. Init ends in
 * Show, which starts the routine that prints the story; its end brings up the button to the hero
 * page. There the buttons change just the counters of this dialog, and Update copies them to the
 * screen. EnterGame checks that the points are spent, and GameStart then stores everything,
 * removes the dialog, saves and starts play.
 */
#include "dialogs/GameStartDialogCtrl.h"

#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/Utf8.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

constexpr std::array<std::string_view, 6> story{
    "这个世界已经被魔族所统治。\n",
    "能够击败魔族的唯一办法是找到与其他世界链接的传送门。\n",
    "穿过传送门，到其他世界去寻找更强大的力量和伙伴。\n",
    "作为世界上最后一位勇者。\n",
    "这个艰巨的任务落在了我们头上。\n",
    "踏上旅途吧，去击败魔王的大军吧！",
};

// Seconds to wait after each character, so 100 characters take about 5 seconds unless skipped.
constexpr float characterTime = 0.05f;
constexpr int startingPoints = 5;

}  // namespace

void GameStartDialogCtrl::Init() {
    UICtrl::Init();
    _isShip = false;
    _point = startingPoints;
    _liliangPoint = _minjiePoint = _zhiliPoint = 0;
    _skillId = 22;
    _randomSkillId = 0;

    _textContent = &ViewNode("Content");
    _roleContent = &ViewNode("RoleContent");
    _text = &Get<Text>("Content/Text");
    _skip = &ViewNode("Content/Button");
    _next = &ViewNode("Content/NextButton");
    _pointText = &Get<Text>("RoleContent/AttrBox/Text");
    _liliangPointText = &Get<Text>("RoleContent/AttrBox/Liliang/Num");
    _minjiePointText = &Get<Text>("RoleContent/AttrBox/Minjie/Num");
    _zhiliPointText = &Get<Text>("RoleContent/AttrBox/Zhili/Num");
    _roleImage = &Get<Image>("RoleContent/RoleImage");
    _skillImage = &Get<Image>("RoleContent/SkillBox/SkillOne/Image");
    _skillName = &Get<Text>("RoleContent/SkillBox/SkillOne/Text");
    _randomSkillImage = &Get<Image>("RoleContent/SkillBox/SkillTwo/Image/SkillImage");
    _randomSkillName = &Get<Text>("RoleContent/SkillBox/SkillTwo/Text");
    _randomSkillUnknown = &At("RoleContent/SkillBox/SkillTwo/Image/Unknown");
    _textContent->SetActive(true);
    _roleContent->SetActive(false);

    AddButtonListener("Content/Button", [this] { _isShip = true; });
    AddButtonListener("Content/NextButton", &GameStartDialogCtrl::RoleContentShow);
    const std::pair<std::string_view, AttrType> attributes[] = {
        {"Liliang", AttrType::力量}, {"Minjie", AttrType::敏捷}, {"Zhili", AttrType::智力}};
    for (const auto& [name, type] : attributes) {
        const std::string box = fmt::format("RoleContent/AttrBox/{}/", name);
        // Each listener keeps its own copy of the type, because it is called long after the loop
        // has ended.
        AddButtonListener(box + "Image",
                          [type = type] { Dialogs().Dialog(Roles().AddPointText(Param::defaultPlayerRoleId, type)); });
        AddButtonListener(box + "IconAdd", [this, type = type] { AddPoint(type); });
        AddButtonListener(box + "IconSub", [this, type = type] { SubPoint(type); });
    }
    AddButtonListener("RoleContent/SkillBox/SkillOne/Image", [this] { Dialogs().SkillDialog(_skillId); });
    // The id stays 0 until a second skill has been drawn, and a tap does nothing until then.
    AddButtonListener("RoleContent/SkillBox/SkillTwo/Image", [this] {
        if (_randomSkillId > 0) Dialogs().SkillDialog(_randomSkillId);
    });
    // This only asks for the video. Update notices when the reward has come and draws the skill.
    AddButtonListener("RoleContent/SkillBox/Video", [this] { _randomSkill.Ask(*this); });
    AddButtonListener("RoleContent/Btn", &GameStartDialogCtrl::EnterGame);
    Show();
}

void GameStartDialogCtrl::Show() {
    UICtrl::Show();
    _skip->SetActive(true);
    _next->SetActive(false);
    StartRoutine(ShowContent());
}

// An '@' turns red on and a '$' turns it off, and neither is printed: "a@b$c" shows a red b
// between two plain letters. Each red character gets a complete tag pair of its own, so the text
// is well formed at every step.
Routine GameStartDialogCtrl::ShowContent() {
    std::string shown;
    _text->SetText(shown);
    bool isRed = false;
    for (const std::string_view line : story) {
        // Decoding gives whole characters. The story's Chinese ones take several bytes each in
        // UTF-8, and stepping by bytes would show broken text.
        for (const char32_t code : Utf8::Decode(line)) {
            if (code == U'@' || code == U'$') {
                isRed = code == U'@';
                continue;
            }
            const std::string character = Utf8::Encode(std::u32string(1, code));
            shown += isRed ? fmt::format("<color=#8e0d0d>{}</color>", character) : character;
            _text->SetText(shown);
            // The flag is read anew for each character, so a skip in mid-line drops the waits that
            // follow while the rest is still printed in order.
            co_await Seconds{_isShip ? 0 : characterTime};
        }
        // All lines but the last already end in a newline, so this second one leaves a blank line
        // between them.
        shown += '\n';
        _text->SetText(shown);
        co_await Seconds{_isShip ? 0 : characterTime};
    }
    // Update sets the skip button from this flag while the story page is up, and would show it
    // again if the flag stayed false.
    _isShip = true;
    _next->SetActive(true);
    _skip->SetActive(false);
}

void GameStartDialogCtrl::Update() {
    if (_randomSkill.Take()) {
        _randomSkillId = Skills().GetRandomSkillId(std::array{_skillId});
        RefreshRandomSkill();
    }
    // While the story shows, only the skip button needs care; the counters below belong to the
    // hero page.
    if (!_roleContent->IsActive()) {
        _skip->SetActive(!_isShip);
        return;
    }
    _pointText->SetText(fmt::format("剩余点数：<color=#900d0d>{}</color>", _point));
    _liliangPointText->SetText(std::to_string(_liliangPoint));
    _minjiePointText->SetText(std::to_string(_minjiePoint));
    _zhiliPointText->SetText(std::to_string(_zhiliPoint));
}

void GameStartDialogCtrl::RoleContentShow() {
    _textContent->SetActive(false);
    _roleContent->SetActive(true);
    _roleImage->SetSprite(Roles().GetUISprite(Param::defaultPlayerRoleId));
    _skillImage->SetSprite(Skills().GetSkillSprite(_skillId));
    _skillName->SetText(Skills().SkillName(_skillId));
    RefreshRandomSkill();
}

// Until a skill is drawn, the unknown mark stands in for its image and the name text is left as it
// was.
void GameStartDialogCtrl::RefreshRandomSkill() {
    _randomSkillUnknown->SetActive(_randomSkillId <= 0);
    if (_randomSkillId <= 0) return _randomSkillImage->GetNode().SetActive(false);
    _randomSkillImage->GetNode().SetActive(true);
    _randomSkillImage->SetSprite(Skills().GetSkillSprite(_randomSkillId));
    _randomSkillName->SetText(Skills().SkillName(_randomSkillId));
}

// Returns the counter itself, so that AddPoint and SubPoint change it in place.
int& GameStartDialogCtrl::Points(AttrType type) {
    switch (type) {
        case AttrType::力量: return _liliangPoint;
        case AttrType::敏捷: return _minjiePoint;
        case AttrType::智力: break;
    }
    return _zhiliPoint;
}

// A point only moves between the pool and an attribute, so the four counters always add up to
// startingPoints: 3 in 力量 leave 2 to spend.
void GameStartDialogCtrl::AddPoint(AttrType type) {
    if (_point <= 0) return;
    --_point;
    ++Points(type);
}

void GameStartDialogCtrl::SubPoint(AttrType type) {
    int& points = Points(type);
    if (points <= 0) return;
    --points;
    ++_point;
}

void GameStartDialogCtrl::EnterGame() {
    if (_point > 0) return Dialogs().Dialog("有剩余属性点数未分配");
    // With the extra skill in hand there is nothing to give up, so the question is skipped.
    if (_randomSkillId != 0) return GameStart(0);
    Dialogs().Confirm(
        "可观看视频额外获得一个技能，是否放弃额外技能直接进入游戏",
        [self = Ref<GameStartDialogCtrl>(this)](int index) {
            // The answer may come when this dialog is already gone, since GameStart destroys its
            // node.
            if (self) self->GameStart(index);
        },
        0);
}

void GameStartDialogCtrl::GameStart(int /*index*/) {
    GameManager& game = Game();
    game.SetPlayerLevel(Param::defaultPlayerRoleId, 1);
    // `attr` is a copy: three values are replaced, the others are kept, and nothing changes until
    // SetPlayerAttr writes it back.
    PlayerAttr attr = game.PlayerAttr(Param::defaultPlayerRoleId);
    attr.liliang = _liliangPoint;
    attr.minjie = _minjiePoint;
    attr.zhili = _zhiliPoint;
    game.SetPlayerAttr(attr);
    if (_randomSkillId > 0) game.AddAllSkill(_randomSkillId);
    Events().Emit(EventText::RefreshPlayerModel);
    // From here on no member is used; `game` is a local reference to the manager. The save follows
    // the writes above so that it holds the chosen attributes and skill.
    GetNode().Destroy();
    Saves().Save(true);
    game.Playing();
}

}  // namespace kelvarin
