/*
 * These tests pin the save format from both sides: what a load puts into the live game, what a
 * save writes back, and which texts are refused. Most start from everyField, a save text that is
 * loaded whole, or changed in one place to make a single fault. Tests of the live state go through
 * Put, Load and Save on the save file, while the refusals call JsonSaveToSave directly and match
 * the complaint of its failure.
 */
#include "save/SaveTest.h"

namespace kelvarin {
namespace {

using SaveFormatTest = SaveTest;

// The file is loaded, checked member by member in the live objects, and then saved over itself.
// Json is an ordered type, so the last comparison covers the order of the members as well as their
// values.
TEST_F(SaveFormatTest, EveryMemberReachesItsFieldAndIsWrittenBackInItsPlace) {
    Put(file, everyField);
    // The clock stands 10,000 below the file's leaveTime, and the text that is written back still
    // has to equal the one that was read.
    Game().SetTime(1767230000);
    Game().ToVip(true);
    ASSERT_EQ(Saves().Load().value().leaveTime, 1767240000);

    const GameManager& g = Game();
    // Neighbouring members hold different numbers, so two that were swapped on the way in would
    // show here. The first, 999999999, is also the largest jinqian that a save may hold: the
    // refusals below turn away 1,000,000,000.
    EXPECT_THAT(PlayerResources(g), FieldsAre(999999999, 2, 3, 4, 5, 6));
    EXPECT_EQ(*g.player, (PlayerRole{{23, 10001, 0, 0, 0, 0, -1, false, true}, {2, 1}, {1, 2, 68}}));
    // Members that are not named here must hold their defaults, so a value that strays into
    // another slot of this role fails too.
    EXPECT_EQ(*g.GetRole(7), (Role{.roleId = 7, .fangju = 10003, .isDie = true}));
    EXPECT_THAT(std::tuple(g.jinqianPre, g.mucaiPre, g.tiekuangPre, g.liangshiPre, g.MaxItemCount()),
                FieldsAre(7, 8, 9, -10, 60));
    // FieldsAre compares the floats exactly. 1399.9 and 0.1 have no exact binary form, so reading
    // them must give the same nearest float as the literal does.
    EXPECT_THAT(std::tuple(g.GetPlayerLevel(), g.GetPlayerExperience(22), g.PlayerAttr(22), g.GetArmyLevel(5),
                           g.RoleExperience(5)),
                FieldsAre(2, 1399.9f, PlayerAttr{14, 15, 16, 17}, 3, 0.1f));
    EXPECT_THAT(std::tuple(g.MapName(), g.CityId(), g.playerPositionX, g.PlayTime(), Items().EquipId()),
                FieldsAre("武林界", 9, -3.14159f, 20000001, 10057));
    EXPECT_FALSE(g.autoSellLevel5 || g.autoSellBaoshiLevel2);
    EXPECT_TRUE(g.IsVip());

    ASSERT_TRUE(Saves().Save(true));
    EXPECT_EQ(Files::Read(file), Json::parse(everyField).dump());
}

// Here the data comes from a game in play instead of a prepared text. The order matters: save,
// take the snapshot, restart, load, compare.
TEST_F(SaveFormatTest, ALateGameSurvivesFieldForField) {
    Put(file, everyField);
    Saves().Load();
    Games::BeginLate();
    // Both values are set so that the save has something to change: the file keeps 59 of the 59.9
    // seconds, and a player who is dead comes back alive.
    Game().playerTime = 59.9;
    Game().player->isDie = true;
    ASSERT_TRUE(Saves().Save(true));

    // Taken from the live objects, not through a save.
    const auto liveState = [] {
        // Looked up on every call, because the same lambda runs again after Restart.
        const GameManager& game = Game();
        std::vector<Role> roles;
        // game.roles holds pointers, which would differ after a restart even for equal roles, so
        // the roles themselves are copied.
        for (const auto& role : game.roles) roles.push_back(*role);
        // The tuple deduces value types, so the player and the equipment are copies and the
        // snapshot outlives the objects that Restart destroys.
        return std::tuple(PlayerState(game), PlayerResources(game), *game.player, roles, game.MapName(), game.CityId(),
                          game.playerTime, Items().equipItems, Items().EquipId());
    };
    // The two things that a save does not keep as they are.
    Game().playerTime = 59;
    Game().player->isDie = false;
    const auto before = liveState();
    // Guards the test itself: with a nearly empty bag the comparison would pass without proving
    // much.
    ASSERT_EQ(Game().items.size(), 200u);

    // Written as a JSON document would print it after reading it: compact, in order, each float in its fewest digits.
    const std::string written = Files::Read(file).value();
    EXPECT_EQ(written, Json::parse(written).dump());

    Restart();
    ASSERT_TRUE(Saves().Load());
    // Compared as a single bool, so a failure does not name the field that differs.
    EXPECT_TRUE(liveState() == before);
}

TEST_F(SaveFormatTest, AbsentRecordsAreNullAndTwoListsMayBeMissing) {
    // A new game has no such record, and it is written as an explicit null instead of being left
    // out.
    EXPECT_THAT(SaveToJsonSave(Saves().GetSave(true)), HasSubstr(R"("lixianData":null)"));

    Json json = Json::parse(everyField);
    // The two lists are absent in two ways, shopItems without its key and lockEquipIds as null.
    // Both must read as empty, whereas a null for builts is refused below. The unknown member must
    // be passed over without a complaint.
    json.erase("shopItems");
    json["lockEquipIds"] = json["lixianData"] = nullptr;
    json["fromALaterVersion"] = {1, 2};
    const Save save = JsonSaveToSave(json.dump());
    EXPECT_TRUE(save.shopItems.empty() && save.lockEquipIds.empty() && !save.lixianData);
}

// Each row puts one value at one JSON pointer of a sound save. Some rows break a field by itself,
// others a relation between records: fangju 10003 is a valid piece, but role 7 already wears it.
TEST_F(SaveFormatTest, AnUnsoundValueIsRefusedWithItsPlace) {
    const std::string piece = "/equipItems/0/equipItem";
    // Numbers are chosen at the edges where a careless conversion would hide them. The killCount
    // 4294967297 is 2^32 + 1, which would become a plausible 1 if it were cut to 32 bits.
    const struct {
        std::string place;
        Json value;
        std::string complaint;
    } cases[] = {
        {"/resourceSaveData", nullptr, "/resourceSaveData: expected an object"},
        {"/resourceSaveData/jinqian", "7", "/resourceSaveData/jinqian: expected a whole number"},
        {"/resourceSaveData/jinqian", 1.5, "expected a whole number"},
        {"/resourceSaveData/jinqian", 1'000'000'000, "out of range"},
        {"/resourceSaveData/hunshi", -1, "out of range"},
        {"/resourceSaveData/renkou", 101, "out of range"},
        {"/killCount", 4294967297, "32 bits"},
        {"/killCount", UINT64_MAX, "32 bits"},
        {"/autoSell", 1, "expected true or false"},
        {"/builts", nullptr, "/builts: expected a list"},
        {"/builts/1", 2, "/builts: an id stands twice"},
        {"/builts/1", 99, "/builts/1: 99 is unknown"},
        {"/roleIds", std::vector(5000, 5), "too long"},
        {"/itemCount", 2'000'000'000, "out of range"},
        {"/shopItemCount", 2'000'000'000, "out of range"},
        {"/playerPositionX", 1e39, "the JSON breaks"},
        {"/playerPositionX", 10000, "out of range"},
        {"/playerSaveData/roleId", 0, "0 is unknown"},
        {"/playerSaveData/skillIds", {1, 2, 3, 4, 5, 6}, "too long"},
        {"/playerLevels/0/value", 6, "/playerLevels/0/value: 6 is unknown"},
        {"/armyLevels/0/value", 0, "out of range"},
        {"/armyExperiences/0/value", -1, "out of range"},
        {"/achieves/1/key", 4, "/achieves/1: the key 4 stands twice"},
        {"/achieves/1/key", 99, "99 is unknown"},
        {"/mapName", "../../Prefabs/Styles", "/mapName: there is no such map"},
        {"/cityId", 8, "8 is unknown"},
        {"/raceType", 9, "out of range"},
        {"/items/0/count", 0, "/items/0/count: 0 is out of range"},
        {"/items/0/itemType", 8, "not the item's"},
        {"/items/0/equipId", 10003, "neither one piece nor a stack"},
        {"/items/1", Json::parse(everyField)["items"][0], "two stacks"},
        {"/items/1/equipId", 10003, "in two places"},
        {"/playerSaveData/fangju", 10003, "in two places"},
        {"/equipId", 10004, "the piece 10004 has a wrong id"},
        {piece + "/equipId", 10002, "the piece 10001 has a wrong id"},
        {"/equipItems/2/equipItem/itemId", 10001, "listed as another item"},
        {piece + "/itemId", 5, "5 is unknown"},
        {piece + "/itemLevel", 6, "6 is unknown"},
        {piece + "/qianghuaLevel", 21, "out of range"},
        {piece + "/slotDatas/1/passive", nullptr, "lacks its passive"},
        {piece + "/fixedPassives/0/ballistic", nullptr, "lacks its projectiles"},
        {piece + "/fixedPassives/0/ballistic/throwId", 5, "5 is unknown"},
        {piece + "/passives/0/passiveType", 112, "112 is unknown"},
        {piece + "/passives/0/passiveType", 81, "/value: 0 is unknown"},
        {piece + "/passives/0/buffDatas/0/buffType", -1, "-1 is unknown"},
        {"/shopItems/1/equipItem", nullptr, "not the item's"},
        {"/shopItems/0/hunshi", -1, "out of range"},
        {"/lixianData/tansuoId", 99, "99 is unknown"},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each row, so that the damage of one row does not reach the next.
        Json json = Json::parse(everyField);
        json[Json::json_pointer(c.place)] = c.value;
        EXPECT_THAT([&] { JsonSaveToSave(json.dump()); }, Fails(c.complaint)) << c.place;
    }
}

// These faults lie in the text as a whole, so they are built by gluing strings; a Json object
// could not hold a key twice or a NaN literal.
TEST_F(SaveFormatTest, SoIsATextOfTheWrongShape) {
    // All of the save but its opening brace. A row supplies its own beginning, and what follows is
    // otherwise sound, so only the added part can be the reason for the refusal.
    const std::string members(everyField.substr(1));
    const struct {
        std::string text, complaint;
    } cases[] = {
        {"", "the JSON breaks"},
        {"[]", "expected an object"},
        {"{}", "/resourceSaveData: it is missing"},
        {"{" + members + "{}", "the JSON breaks"},
        {R"({"x": NaN,)" + members, "the JSON breaks"},
        {"{\"x\": \"\xFF\"," + members, "the JSON breaks"},
        {R"({"killCount": 1,)" + members, "\"killCount\" stands twice"},
        {std::string(1'000'000, '['), "nests too deeply"},
        {"{" + std::string(largestJsonSave, ' ') + members, "too large"},
    };
    // The texts can be huge or unprintable, so the message gives the index of the row instead.
    for (const auto& c : cases) EXPECT_THAT([&] { JsonSaveToSave(c.text); }, Fails(c.complaint)) << &c - cases;
}

// Ids that point to a piece which is not in equipItems are dropped, not refused: the load
// succeeds, the bag keeps its stack of item 5, and nobody wears anything.
TEST_F(SaveFormatTest, APieceThatIsMissingCostsOnlyItself) {
    Json json = Json::parse(everyField);
    json["equipItems"] = Json::array();
    Put(file, json.dump());
    ASSERT_TRUE(Saves().Load());
    EXPECT_THAT(Game().items, ElementsAre(testing::Field(&ItemCollection::itemId, 5)));
    for (const Role* role : Game().AllHeroes()) EXPECT_THAT(role->WornEquipIds(), IsEmpty());
}

}  // namespace
}  // namespace kelvarin
