#include <fstream>

#include "data/skills/SkillManager.h"
#include "dialogs/RoleDialogTest.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

/// The role dialog, its panels and help cards drawn empty and at their fullest: each test leaves pictures in
/// shots/dialogs beside the executable, for the eye, and checks that every visible text fits.
class RoleDialogShotsTest : public RoleDialogTest {
protected:
    static void Shoot(const std::string& name) {
        Drive::Step(20);
        Shots::ExpectFits("PromptLayer");
        Shots::Save("dialogs", name);
    }

    /// The hero at the far end of growth: nine-digit stats and points, every slot of skills taken, and a ring.
    static void Grown() {
        PlayerRole& hero = *Game().player;
        Game().SetPlayerLevel(22, 100);
        Game().SetPlayerAttr({.liliang = 99999999, .minjie = 99999, .zhili = 99999999, .point = 123456789});
        Game().playerExperiences[22] = 123456784.0f;
        hero.allSkills = {1, 2, 4, 5, 6, 101};
        hero.skills = {1, 2, 4, 5, 6};
        hero.shipin1 = Wear(ItemLevel::传说, 10005);
        hero.shipin2 = Wear(ItemLevel::传说, 10005);
        hero.wuqi = Wear(ItemLevel::传说, 10001);
    }

    /// A hundred more skills to learn, all passive.
    void HundredSkills() {
        std::ifstream table(assetFolder.Path() / "Datas/Csv/Skill.csv");
        std::string skills{std::istreambuf_iterator<char>(table), {}};
        for (int id = 200; id < 300; ++id) skills += fmt::format("{0},秘术{0},被动,星,4,14#15#0#0##,0\n", id);
        WriteAsset("Datas/Csv/Skill.csv", skills);
        Skills().LoadSkillCsv();
        Game().player->allSkills.clear();
        for (int id = 200; id < 300; ++id) Game().player->allSkills.push_back(id);
        Game().player->skills = {200, 201, 250, 299};
    }
};

TEST_F(RoleDialogShotsTest, AKindOfTroop) {
    Dialogs().RoleDialog(6);
    Shoot("role-kind");
}

TEST_F(RoleDialogShotsTest, TheHeroAtItsFullest) {
    Grown();
    Dialogs().RoleDialog(*Game().player);
    Shoot("role-hero-full");
    Tap("Content/AddPoint/Image");
    Shoot("points");
    Drive::Hold(Drive::Visible(Path("AddPointWindow/Content/Box/Minjie/Btn")), 1.2f);
    Shoot("points-many");
    Tap("AddPointWindow/Content/Btn");
    Tap("Content/Right/ShowMore");
    Shoot("stats-full");
}

TEST_F(RoleDialogShotsTest, AHeroUnitWithARing) {
    Role& ranger = Hero(7, 3);
    ranger.shipin1 = Wear(ItemLevel::稀有, 10005);
    Dialogs().RoleDialog(ranger);
    Shoot("role-unit");
    Tap("Content/Right/ShowMore");
    Shoot("stats-unit");
}

TEST_F(RoleDialogShotsTest, AHundredSkillsToChooseFrom) {
    HundredSkills();
    Dialogs().RoleDialog(*Game().player);
    Tap("Content/Right/Skill/Switch");
    Shoot("skills-hundred");
}

TEST_F(RoleDialogShotsTest, NoSkillsToChooseFrom) {
    Game().player->allSkills.clear();
    Game().player->skills.clear();
    Dialogs().RoleDialog(*Game().player);
    Shoot("role-hero-bare");
    Tap("Content/Right/Skill/Switch");
    Shoot("skills-none");
}

TEST_F(RoleDialogShotsTest, TheCards) {
    Dialogs().SkillDialog(102);
    Shoot("skill");
    Close("SkillDialog");
    Dialogs().AtkTypeShow(AtkType::普通攻击);
    Shoot("type-attack");
    Dialogs().DefTypeShow(DefType::神圣护甲);
    Shoot("type-armour");
    Dialogs().ShowMinjie(Roles().AddPointText(23, AttrType::敏捷));
    Shoot("type-agility");
}

}  // namespace
}  // namespace kelvarin
