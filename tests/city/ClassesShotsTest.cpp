/*
 * Drives the class change, rebirth, re-challenge, gathering and training windows through their
 * emptiest and fullest states and saves a picture of each. The tests append rows to the game's
 * tables and raise the hero's numbers to nine digits, then open the windows by taps, by a direct
 * call or from their templates. Each state ends in one shared step that waits, checks that the
 * texts fit and saves the picture. Stock and table rows go in before the window is opened again,
 * so that the new drawing has them.
 */
#include "city/CaijiWindow.h"
#include "city/ClassesTest.h"
#include "city/TrainWindow.h"
#include "data/Content.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Slider.h"
#include "support/Shots.h"

namespace kelvarin {
namespace {

/// The class change, the rebirth, the re-challenge and the unopened gathering and training windows drawn empty and at
/// their fullest: each test leaves pictures in shots/city beside the executable, for the eye, and checks that every
/// visible text fits.
class ClassesShotsTest : public ClassesTest {
protected:
    // The wait comes first, so that both the check and the picture see the windows half a second
    // after the last tap. Both layers are checked because dialogs are drawn in PromptLayer,
    // outside the windows.
    static void Shoot(const std::string& name) {
        Drive::Wait(0.5f);
        Shots::ExpectFits("WindowLayer");
        Shots::ExpectFits("PromptLayer");
        Shots::Save("city", name);
    }

    /// Twelve more human classes with long stories and ten skills each, and a certificate of each, of every quality.
    void ManyClasses() {
        std::string roles;
        std::string items;
        // The certificate of class id is item 40000 + id, and its quality is id % 6. Class 45, for
        // example, has certificate 40045 of quality 3. Twelve ids in a row pass through all six
        // qualities twice.
        for (int id = 40; id < 52; ++id) {
            roles += fmt::format(
                "{0},圣殿骑士团长{0},年轻时在圣殿修习剑术与祷言，后来带领骑士团守住了白石镇的城门三天三夜。他的盾上"
                "满是刀痕，每一道都记着一场战斗；据说只要他站在阵前，身后的士兵就不会后退半步。,0,999,90,80,10,12,"
                "1@2@3@4@5@6@7@101@102@103,99,99,4,3,80,0,1,0,0,0,骑士,0,0,0,0,500@250@100@50@10,0@0@200@10@0,"
                "2000@0@0@0@0,0,测试\n",
                id);
            items += fmt::format("{},圣殿骑士团长证,证明,{},,4,{},0,0\n", 40000 + id, id % 6, id);
        }
        AppendRows("Role", roles);
        AppendRows("Item", items);
        // The items can be added only once their rows are in the Item table. One stack, that of
        // class 45, has nine digits, and the others have two.
        for (int id = 40; id < 52; ++id) Game().AddItem(40000 + id, id == 45 ? 999999999 : id);
    }

    /// Points in the hundreds of millions, so that every value of every class has nine digits or more.
    static void Grown() {
        Game().SetPlayerLevel(22, 5);
        // Class 22 is the hero's own here, so these values belong to the class that the window
        // opens on.
        Game().SetPlayerAttr({.liliang = 99999999, .minjie = 99999, .zhili = 99999999, .point = 123456789});
        Game().player->skills = {1, 2, 4, 5, 6};
    }

    static constexpr std::string_view transfer = "WindowLayer/City/Window/TransferWindow/Content/";
    static constexpr std::string_view convert = "WindowLayer/City/Window/ConvertWindow/Content/";
    static constexpr std::string_view zaizhan = "WindowLayer/City/Window/ZaizhanWindow/";
};

TEST_F(ClassesShotsTest, TheClassChange) {
    Game().ClearSkill();
    Open("转职");
    Shoot("transfer-empty");
    Drive::Tap(fmt::format("{}Btn", transfer));

    ManyClasses();
    Grown();
    Open("转职");
    Shoot("transfer-own-full");
    // Index 5 is the sixth entry of the list. The later steps depend on this tap, since the
    // confirmation asks about the class chosen here.
    Drive::Tap(fmt::format("{}ItemBox/ScrollView/Viewport/Content/[5]", transfer));
    Shoot("transfer-compare-full");
    Drive::Tap(fmt::format("{}TransferBtn", transfer));
    Shoot("transfer-confirm");
    Yes();
    Shoot("transfer-done");
}

TEST_F(ClassesShotsTest, TheRebirth) {
    // As a beast the hero has 人类 on offer, which is free. The window opens on 神族, the race after
    // the hero's own, so one step right reaches 人类 and a second comes back to 神族, whose 500 soul
    // stones are not held.
    Game().Transfer(24);
    Open("转生");
    Drive::Tap(fmt::format("{}ArrowRight", convert));
    Shoot("convert-free");
    Drive::Tap(fmt::format("{}ArrowRight", convert));
    Shoot("convert-short");

    // Each part is an item id and a count joined by #, and the parts are joined by @. The eight
    // ids must match those stocked below, or the full picture would show a short price.
    const std::string price = "5#999999999@12#1@13#3@20000#1@20010#2@20020#5@20045#12@20115#7";
    AppendRows("Race", fmt::format("2,哥布林,个子虽小，胜在人多、点子多。哥布林的矿坑里什么都有，只要付得起价钱，连"
                                   "城墙都能替你挖穿；他们从不记仇，只记账。,哥布林,{},999999999,24,0\n",
                                   price));
    for (const int itemId : {5, 12, 13, 20000, 20010, 20020, 20045, 20115}) Game().AddItem(itemId, 999999999);
    Game().hunshi = 999999999;
    Drive::Tap(fmt::format("{}CloseBtn", convert));
    Open("转生");
    // The number of steps depends on where the ring starts, so the loop goes by the name shown. It
    // ends because the row appended above puts 哥布林 in the ring.
    while (Drive::Visible(fmt::format("{}RaceName", convert)).Get<Text>().GetText() != "哥布林")
        Drive::Tap(fmt::format("{}ArrowRight", convert));
    Shoot("convert-full");
    Drive::Tap(fmt::format("{}ConvertBtn", convert));
    Shoot("convert-confirm");
}

TEST_F(ClassesShotsTest, TheReChallenge) {
    City().ZaizhanClick();
    Shoot("zaizhan-empty");

    std::string bosses;
    for (int id = 100; id < 112; ++id)
        bosses += fmt::format(
            "{0},深渊魔龙之王{0}号,盘踞在废墟深处的古老魔龙，鳞片比城墙还硬，翅膀一扇便是一场"
            "风暴。它已经被击败过一次，却每晚都在梦里重新醒来。,0,5#400#99#100#0,,5,14,,赢了,1\n",
            id);
    AppendRows("Challenge", bosses);
    // A row in the table is not enough for the full picture: each challenge is also marked as won
    // before the window is opened again.
    for (int id = 100; id < 112; ++id) Game().ChallengeSuccess(id);
    City().ZaizhanClick();
    Shoot("zaizhan-full");
    Drive::Tap(fmt::format("{}Content/ScrollView/Viewport/Content/[0]/Btn", zaizhan));
    // The value is set on the slider itself, not dragged, so the picture does not depend on where
    // a finger lands. It has a fraction, which the text beside it has to cope with.
    Drive::Visible(fmt::format("{}Window/Set/Content/Slider", zaizhan)).Get<Slider>().SetValue(388.5f);
    Shoot("zaizhan-set");
}

TEST_F(ClassesShotsTest, TheGatheringAndTrainingWindows) {
    Node& layer = *Drive::Find("WindowLayer");
    // No entry of the city is tapped for this window, so the test builds it from its template, and
    // calls Init before making it active.
    Node& caiji = Resources::Get().LoadTemplate("Prefabs/UI/City/CaijiWindow").Instantiate(layer);
    caiji.Get<CaijiWindow>().Init();
    caiji.SetActive(true);
    Shoot("caiji-empty");
    auto& row = Resources::Get()
                    .LoadTemplate("Prefabs/UI/City/Caiji/CaijiItem")
                    .Instantiate(caiji.At("Content/ScrollView/Viewport/Content"))
                    .Get<CaijiItem>();
    row.Init();
    row.Show(9, 2, 3);
    row.ShowSetResources({.jinqian = -123456789, .mucai = -20, .liangshi = 0, .tiekuang = -999999999});
    row.ShowGetResources({.jinqian = 999999999, .mucai = 5, .liangshi = 123456789, .tiekuang = 0});
    Shoot("caiji-row");

    Events().Emit(EventText::FenpeiWindow, 2);
    Shoot("fenpei-empty");
    caiji.At("FenpeiWindow").SetActive(false);
    // With the loop below this makes 1004 entries of three ids: 5 three times, 6 a thousand times
    // and 7 once.
    Game().roleIds = {5, 6, 5, 5, 7};
    for (int i = 0; i < 999; ++i) Game().roleIds.push_back(6);
    Events().Emit(EventText::FenpeiWindow, 2);
    Shoot("fenpei-full");
    // Shoot checks the whole WindowLayer, so this window has to go before the next one is drawn.
    // The row belongs to it and must not be used after this.
    caiji.Destroy();

    auto& train = Resources::Get().LoadTemplate("Prefabs/UI/City/TrainWindow").Instantiate(layer).Get<TrainWindow>();
    train.Init();
    train.Show(9);
    Shoot("train-empty");
}

}  // namespace
}  // namespace kelvarin
