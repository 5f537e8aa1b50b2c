/*
 * Checks what the data managers make of the CSV tables, the JSON map layouts and the picture
 * files. A test that needs other data first changes it, with ReplaceTable for the rows of one
 * table or WriteAsset for a single file, and then asks the managers through accessors such as
 * Roles() or Items(). The remaining expectations spell out ids and values held by the test tables,
 * so a changed row there needs the same change here. Loads that must fail are wrapped in a lambda,
 * which lets the matcher catch the error and look at its text.
 */
#include <fstream>

#include "data/cities/CityManager.h"
#include "data/cities/LoadDataManager.h"
#include "data/cities/MapManager.h"
#include "data/items/DuihuanManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/SkillManager.h"
#include "data/skills/ThrowManager.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

using TablesTest = RulesTest;
using testing::_;

TEST_F(TablesTest, ABadCellStopsTheLoadAndIsPointedAt) {
    const struct {
        // The first case spells out the full form of a message, with file, line, column and
        // reason. The others give just the part that matters to them, so the match has to accept a
        // piece of the text. Several cases stand right at a limit: 8 where 7 is the highest, 112
        // where 111 is, and 99999999999, which does not fit a 32-bit int.
        std::string table, rows, message;
    } cases[] = {
        {"Duihuan", "1,2,3,4,5\n\n2,2,three,4,5",
         "Datas/Csv/Duihuan.csv, line 4, column 3: expected a whole number, not \"three\""},
        {"Duihuan", "1,2,3,4,99999999999", "column 5: expected a whole number"},
        {"Duihuan", "1,2,3,4", "line 2, column 5: expected at least 5 columns"},
        {"Duihuan", "1,2,3,4,5\n1,2,3,4,5", "line 3, column 1: expected a key that no earlier row has"},
        {"Map", "甲,,1\n甲,,1", "line 3, column 1: expected a key"},
        {"Qianghua", "6,1,1,1", "column 1: expected a number from 0 to 5"},
        {"Skill", "1,a,b,c,8,,0", "column 5: expected a number from 0 to 7, not \"8\""},
        {"Skill", "1,a,b,c,7,100,0", "column 6: expected at least 2 parts between \"@\", not \"100\""},
        {"Skill", "1,a,b,c,4,112#1#0#0##,0", "expected a number from 0 to 111"},
        {"Skill", "1,a,b,c,4,19#1#0#0##,0", "expected a whole number"},
        {"Item", "1,a,b,0,c,0,2@@0,0,0", "column 7: expected at least one fixed passive"},
        {"Item", "1,a,b,0,c,0,2@5$1$2$0$0,0,0", "expected at least 3 parts"},
        {"Item", "1,a,b,0,c,8,,0,0", "column 7: expected a whole number"},
        {"Item", "1,a,b,2,c,7,,0,0\n2,a,b,2,c,7,,0,0",
         "line 3, column 4: expected a quality that has no strengthening stone"},
        {"ShopItem", "1,777,0,,1,1", "column 2: expected the id of an item"},
        {"Achieve", "1,a,1,5,10,0", "column 4: expected at least 2 parts"},
        {"Tansuo", "1,a,b,,0,0,@@@0@0,,c,0,", "column 4: expected at least one step"},
        {"Tansuo", "1,a,b,c#,0,0,@@@0@0,,c,0,", "column 7: expected at least 6 parts"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ReplaceTable(c.table, c.rows); }, Fails(c.message)) << c.rows;
        // The cases change different tables, so each one has to start from good data. Otherwise a
        // bad row left by an earlier case could be what the next load stumbles over.
        RestoreTables();
    }
}

// The row with key 3 stands first, so a container that sorted its keys would give 1 first and fail
// here. A lookup by an unknown id raises an error that names both the table and the id, while
// DataToRole answers with a null pointer that callers have to check.
TEST_F(TablesTest, RowsKeepTheirOrderAndAnUnknownIdIsNamed) {
    EXPECT_THAT(Duihuan().DuihuanDatas().Keys(), ElementsAre(3, 1, 2, 4, 5));
    EXPECT_THAT([] { Roles().RoleName(99); }, Fails("the table Role has no row 99"));
    // Making a unit is the one question that an unknown id may ask.
    EXPECT_EQ(Roles().DataToRole(99), nullptr);
    // Compares the unit by value after following the pointer, which works because the table has a
    // row 7.
    EXPECT_EQ(*Roles().DataToRole(7), Role{7});
}

TEST_F(TablesTest, WindowsLineEndsDoNotDisturbNumbersOrLists) {
    // The list is the last column on purpose, since that is where a leftover "\r" would stick. In
    // the first row it would follow the 6 of "5@6"; in the second it would turn an empty cell into
    // one with content, and the list would no longer be empty.
    ReplaceTable("City", "1,营地,,1@1@1@1@1@1@1@1@1@1,,5@6\r\n2,小镇,,1@1@1@1@1@1@1@1@1@1,,\r\n");
    EXPECT_THAT(Cities().cityDatas[1].challengeIds, ElementsAre(5, 6));
    EXPECT_THAT(Cities().cityDatas[2].challengeIds, IsEmpty());
}

TEST_F(TablesTest, ARoleIsReadColumnForColumn) {
    const RoleData& r = Roles().roleDatas[6];
    // std::tie picks the members to compare, and the matchers follow the order given here, not
    // that of the struct. A new member in RoleData therefore goes unnoticed until it is added to
    // one of these lists.
    EXPECT_THAT(
        std::tie(r.roleName, r.roleDesc, r.raceType, r.hp, r.speed, r.atkSpeed, r.damageFrame, r.skillFrame, r.skills),
        FieldsAre("弓手", "射手", RaceType::妖精, 80, 1, 1.5f, 8, 9, ElementsAre(101, 102)));
    // Only a 1 makes a hero, and this row has a 2.
    EXPECT_THAT(std::tie(r.atk, r.def, r.atkType, r.defType, r.atkRange, r.throwId, r.isHero, r.renkou, r.experience),
                FieldsAre(12, 0, AtkType::穿刺攻击, DefType::轻甲, 3, 1, false, 1, 9));
    // The comparison is exact, so the f suffixes matter: the float nearest to 0.05 is not equal to
    // the double 0.05.
    EXPECT_THAT(Roles().roleDatas[23].liliangGraw, FieldsAre(5, 2.5f, 1, 0.05f, 0.1f));
}

// A skill is fetched as the type of its kind, and the pointer is followed at once. This relies on
// each id used here being a row of just that kind, so giving a skill another kind in the table
// means changing its block here as well.
TEST_F(TablesTest, EachKindOfSkillHasItsParameters) {
    const auto& damage = *Skills().As<DamageSkillData>(1);
    EXPECT_THAT(std::tie(damage.skillName, damage.skillDesc, damage.spritePath, damage.damageType, damage.damage,
                         damage.levelGrow, damage.atkAddition, damage.animationId, damage.range, damage.aoeType,
                         damage.buffRate),
                FieldsAre("斩击", "伤害", "剑", AtkType::魔法攻击, 100, 10, 50, 3, 1.5f, AoeType::自身周围, 30));
    EXPECT_THAT(damage.buffDatas, ElementsAre(BuffData{BuffType::晕眩, 1, 2}, BuffData{BuffType::减少攻速, 20, 3}));

    const auto& heal = *Skills().As<RecoverSkillData>(2);
    EXPECT_THAT(
        std::tie(heal.damage, heal.levelGrow, heal.atkAddition, heal.animationId, heal.buffRate, heal.buffDatas),
        FieldsAre(80, 5, 40, 2, 15, IsEmpty()));
    const auto& reborn = *Skills().As<RebornSkillData>(3);
    EXPECT_THAT(std::tie(reborn.animationId, reborn.range, reborn.count, reborn.duration, reborn.camp),
                FieldsAre(4, 5, 2, 10, Camp::敌方));
    const auto& call = *Skills().As<CallSkillData>(4);
    EXPECT_THAT(std::tie(call.roles, call.duration, call.refreshRole, call.inheritValue),
                FieldsAre(ElementsAre(FieldsAre(5, 2), FieldsAre(6, 1)), 8, true, 25));
    const auto& buff = *Skills().As<BuffSkillData>(5);
    EXPECT_THAT(
        std::tie(buff.camp, buff.animationId, buff.range, buff.aoeType, buff.buffDatas),
        FieldsAre(Camp::全部, 6, 2, AoeType::自身周围, ElementsAre(BuffData{BuffType::增加攻击力百分比, 20, 5})));
    // The second effect has the type 无 and the value 0: such an entry stays in the list instead of
    // being dropped, so code that walks the effects will meet it.
    EXPECT_THAT(Skills().As<HaloSkillData>(6)->haloData,
                FieldsAre(3, Camp::我方, HaloTarget::指定单位, HaloWay::羁绊, "红旗",
                          ElementsAre(FieldsAre(HaloType::增加攻击力, 5), FieldsAre(HaloType::无, 0)),
                          ElementsAre(5, 7), 20, true));
    EXPECT_EQ(Skills().As<ParasitismSkillData>(7)->range, 1);

    const auto& passives = Skills().As<PassiveSkillData>(102)->passives;
    // Members without a name in this initialiser take their defaults in the expected value. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(passives[2], (Passive{.passiveType = PassiveType::触发技能, .rate = 30, .skillId = 1}));
    EXPECT_THAT(passives[3].buffDatas, ElementsAre(BuffData{BuffType::中毒, 5, 3}, BuffData{BuffType::晕眩, 1, 1}));
    EXPECT_EQ(passives[5].ballistic, (BallisticData{100, 2, 60, 1}));

    // The cooldown alone decides whether a skill is active: 7 has 9 seconds and is, while 6 and
    // 101 have 0 and are not. The map is a temporary, but the loop keeps it alive until its end.
    for (const auto& [skillId, cd] :
         std::map<int, float>{{1, 8}, {2, 6}, {3, 20}, {4, 15}, {5, 12}, {6, 0}, {7, 9}, {101, 0}}) {
        EXPECT_EQ(Skills().GetCd(skillId), cd) << skillId;
        EXPECT_EQ(Skills().IsActiveSkill(skillId), cd > 0) << skillId;
    }
}

TEST_F(TablesTest, ProjectilesHaveTheirFlightAndAnUnknownFlightIsLeftOut) {
    // The keys jump from 4 to 12 and on to 25, so ids may have gaps and must not be used as
    // positions.
    EXPECT_THAT(Throws().throwDatas.Keys(), ElementsAre(1, 2, 3, 4, 12, 25));
    // std::get throws if the variant holds another alternative, so this line checks the kind of
    // flight along with its value.
    EXPECT_EQ(std::get<ThrowRotateData>(Throws().throwDatas[2]).rotateSpeed, 18);
    const auto& curve = std::get<ThrowBezierData>(Throws().throwDatas[3]);
    EXPECT_THAT(Vec2(curve.offsetX, curve.offsetY), IsNear(1.5, -0.5));
    // Role 6 has throwId 1, as its row above shows, and gets a speed from it. Role 5 gets 0 and
    // not an error, so a caller that divides by the speed has to look out for it.
    EXPECT_EQ(Roles().ThrowSpeed(6), 6);
    EXPECT_EQ(Roles().ThrowSpeed(5), 0);
}

TEST_F(TablesTest, ItemsHaveWhatTheirTypeGivesThem) {
    // FieldsAre needs one matcher for every member, so a new member in the item data stops this
    // from compiling until it is listed. The underscore accepts anything.
    EXPECT_THAT(Items().itemDatas[10001], FieldsAre(10001, "铁剑", ItemLevel::珍贵, "武器", "剑", ItemType::武器, 2,
                                                    ElementsAre(FieldsAre(PassiveType::增加攻击力, 10, 70, 0, 0),
                                                                FieldsAre(PassiveType::暴击, 2, 5, 0, 0)),
                                                    _, false, false, 0));
    EXPECT_TRUE(Items().itemDatas[10002].isActor);
    EXPECT_TRUE(Items().itemDatas[10006].isDuihuan);
    EXPECT_EQ(Items().itemDatas[10005].exclusiveRoleId, 7);
    // A bare id gives 普通, although the row of 10001 says 珍贵. The quality belongs to the single
    // piece, so it has to be asked with the collection, as the next check does.
    EXPECT_EQ(Items().GetItemLevel(10001), ItemLevel::普通);
    EXPECT_EQ(Items().GetItemLevel(ItemCollection{10001, ItemType::武器, Piece({10001, 0, ItemLevel::绝世}), 1}),
              ItemLevel::绝世);
    // The id of a certificate carries the id of its role: 40023 gives 23. An item of another sort,
    // such as 20020, gives 0, which stands for no role.
    EXPECT_EQ(Items().TransferRoleId(40023), 23);
    EXPECT_EQ(Items().TransferRoleId(20020), 0);
    EXPECT_THAT(Items().GetShopItem(2), FieldsAre(10001, 0, 0, 50));
    EXPECT_THAT(Rewards().tansuoRewardDatas[1], FieldsAre(1, ElementsAre(10001, 10003), IsEmpty(), 10, 20, 30, 40));
}

TEST_F(TablesTest, PlacesAreReadWithTheirSwappedColumnsAndSeparators) {
    EXPECT_THAT(Cities().cityDatas[1].cityBtnContainer,
                FieldsAre(true, true, true, true, false, true, false, false, false, true));
    // The three numbers are the building, tansuo and challenge that have to come first, with 0 for
    // none. Both rows wait for tansuo 2 and challenge 5, so columns read in the wrong order would
    // show up here.
    EXPECT_THAT(Prerequisites(Cities().buildItemDatas[4]), FieldsAre(0, 2, 5));
    EXPECT_THAT(Prerequisites(Cities().tansuoDatas[3]), FieldsAre(0, 2, 5));

    const TansuoData& plain = Cities().tansuoDatas[1];
    // The third number of a group is its level, and 0 means that the table fixes none. A step may
    // also have no groups at all, like 空地, and then still counts as a step with an empty list.
    EXPECT_THAT(plain.tansuoItemDatas,
                ElementsAre(FieldsAre("狼群", ElementsAre(Armies{5, 3, 0, 0.5f, 0}, Armies{6, 1, 9, 0, 40})),
                            FieldsAre("空地", IsEmpty())));
    EXPECT_THAT(std::tie(plain.battleEnvType, plain.battleLevel, plain.tansuoCount, plain.tansuoSuccessDesc),
                FieldsAre(BattleEnvType::草地, BattleLevel::C, 4, "走完了"));

    const ChallengeData& boss = Cities().challengeDatas[5];
    EXPECT_THAT(boss.battleData.armies, ElementsAre(Armies{5, 3, 20, 0, 0}, Armies{6, 1, 0, 1.5f, 99}));
    EXPECT_THAT(boss.battleData.battleRewardItemDatas,
                ElementsAre(FieldsAre(10001, ItemLevel::绝世, 100, 1), FieldsAre(5, _, 50, 2)));
    EXPECT_THAT(std::tie(boss.battleEnvType, boss.battleLevel), FieldsAre(BattleEnvType::山地, BattleLevel::B));
    EXPECT_THAT(Races().RaceData(RaceType::野兽),
                FieldsAre(_, "野兽", "荒野", "兽", ElementsAre(FieldsAre(5, 3), FieldsAre(12, 1)), 200, 24, false));
}

TEST_F(TablesTest, MapsAndTheirLayouts) {
    EXPECT_EQ(Maps().defaultMapName, "神魔界");
    Game().SetMapName("末日界");
    // The map that was just set is left out, and the others keep their order.
    EXPECT_THAT(Maps().OtherMaps(), ElementsAre("神魔界", "武林界"));
    EXPECT_FALSE(Maps().AbleOpen("末日界"));
    EXPECT_TRUE(Maps().AbleOpen("武林界"));

    // The second building has neither "cityObject" nor "offset", and the wall has no "offset"
    // either. These keys may be missing: the first becomes an empty optional and the offset
    // becomes (0, 0).
    WriteAsset("Datas/Map/Isle.json", R"({"background": "海", "defaultPoint": [1, -2.5],
        "buildDatas": [{"cityObject": 9, "buildSprite": "Textures/World/Camp", "pos": [3, 4], "offset": [0, 1], "size": [2, 2]},
                       {"buildSprite": "Textures/World/Tree", "pos": [0, 0], "size": [1, 1]}],
        "airWalls": [{"pos": [5, 6], "size": [7, 8]}]})");
    WriteAsset("Datas/Map/Broken.json", R"({"background": "海"})");
    const LoadDataManager& layouts = LoadDataManager::Instance();
    EXPECT_THAT(layouts.LoadMapData("Isle").value(),
                FieldsAre("海", IsNear(1, -2.5),
                          ElementsAre(FieldsAre(9, "Textures/World/Camp", IsNear(3, 4), IsNear(0, 1), IsNear(2, 2)),
                                      FieldsAre(std::nullopt, _, _, _, _)),
                          ElementsAre(FieldsAre(IsNear(5, 6), IsNear(0, 0), IsNear(7, 8)))));
    // A layout without a file is an ordinary answer, an empty optional. A file that exists but
    // lacks needed keys, like Broken with nothing but its background, is an error that names the
    // file.
    EXPECT_FALSE(layouts.LoadMapData("Nowhere"));
    EXPECT_THAT([&] { layouts.LoadMapData("Broken"); }, Fails("Datas/Map/Broken.json"));
}

TEST_F(TablesTest, PicturesAreFoundByTheirRules) {
    const struct {
        // Each lookup is kept as a function so that it runs in the loop, after its picture has
        // been written. A plain pointer in this list would be fetched before the file is there.
        std::function<const Sprite*()> get;
        std::string path;
    } cases[] = {
        {[] { return Items().ItemUISprite(13); }, "Textures/Item/符文"},
        {[] { return Items().ItemUISprite(40023); }, "Prefabs/UI/Role/骑士"},
        {[] { return &Roles().GetRaceSprite(24); }, "Textures/Race/兽"},
        {[] { return &Roles().GetPositionSprite(6); }, "Textures/UI/射手"},
        {[] { return &Roles().GetDefTypeSprite(DefType::神圣护甲); }, "Textures/UI/神圣护甲"},
        {[] { return &Skills().GetSkillSprite(6); }, "Textures/SkillIcon/旗"},
        {[] { return &Buffs().LoadBuffSprite(BuffType::减少攻击力百分比); }, "Textures/BattleUI/减少攻击力"},
        {[] { return &Buffs().LoadBuffSprite(BuffType::重伤); }, "Textures/BattleUI/重伤"},
        {[] { return &Throws().GetThrowSprite(2); }, "Textures/Throw/斧"},
        {[] { return &Game().battleEnvSprites[BattleEnvType::荒地]; }, "Textures/BattleBackground/荒地"},
    };
    for (const auto& c : cases) {
        // Writes the smallest picture that will do. The extension belongs to the file alone:
        // Path() gives the name without ".svg". Two cases show the rule for buffs: 减少攻击力百分比 shares
        // the picture of 减少攻击力, while 重伤 has its own.
        WriteAsset(c.path + ".svg", R"(<svg width="8" height="8"/>)");
        EXPECT_EQ(c.get()->Path(), c.path);
    }
    // No item has the id 777, and the answer is a null pointer, so drawing code has to be ready
    // for it.
    EXPECT_EQ(Items().ItemUISprite(777), nullptr);
    EXPECT_THAT(Items().ItemLevelSprite(ItemLevel::传说).Svg(), HasSubstr("#FF9843"));
    // The one has a model's name, the other goes by its own.
    EXPECT_EQ(&Roles().LoadRolePrefab(5), &Roles().LoadRolePrefab(22));
}

// Renames role 23 in a copy of the real table and expects its certificate, item 40023, to follow.
// The portrait must be found through the role's id, since a name kept with the item would still
// lead to 骑士.
TEST_F(TablesTest, ACertificateShowsThePortraitOfItsClassWhateverTheClassIsCalled) {
    std::ifstream table(Games::TestTables() / "Datas/Csv/Role.csv");
    std::string rows{std::istreambuf_iterator<char>(table), {}};
    // Drops the header, because ReplaceTable expects rows alone.
    rows = rows.substr(rows.find('\n') + 1);
    // The cells after the name make the search hit this one row, not another place where 骑士 may
    // stand.
    const std::string knight = "骑士,0,0,0,0,500@250";
    // Lengths are counted in bytes, so size() covers both characters of the name and leaves the
    // rest of the row alone. If the row no longer reads like this, find gives npos and replace
    // throws, which fails the test instead of checking an unchanged table.
    rows.replace(rows.find(knight), std::string_view("骑士").size(), "圣骑");
    ReplaceTable("Role", rows);
    WriteAsset("Prefabs/UI/Role/圣骑.svg", R"(<svg width="8" height="8"/>)");
    EXPECT_EQ(Items().ItemUISprite(40023), &Roles().GetUISprite(23));
}

}  // namespace
}  // namespace kelvarin
