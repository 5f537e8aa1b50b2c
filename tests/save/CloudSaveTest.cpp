/*
 * Tests uploading and downloading a save, both through the built-in server and by handing answers
 * straight to the two callbacks. What a download delivers arrives as an event, which Arrivals
 * collects: a save, or nothing when the answer was no sound save. What the player is told is read
 * from `heard`. Tests that use the server sign in first, then let the game run for a while so that
 * answers can arrive.
 */
#include "framework/events/EventManager.h"
#include "save/SaveTest.h"

namespace kelvarin {
namespace {

/// Keeps what arrives as "LoadCloudSave".
struct Arrivals : Object {
    std::vector<std::optional<Save>> saves;
    void Hear(std::string_view /*eventName*/, Payload udata) {
        const Save* save = udata.As<Save>();
        // The payload's save is copied, so it can be compared after the event is over. A payload
        // without one is kept as nullopt, which differs from no event at all.
        saves.push_back(save ? std::optional(*save) : std::nullopt);
    }
};

/// The cloud save, over the built-in server.
class CloudSaveTest : public SaveTest {
protected:
    CloudSaveTest() { Events().AddListener(EventText::LoadCloudSave, {&ears, &Arrivals::Hear}); }

    static void SignIn() {
        Platform::Get().accounts->Login({}, [](const auto&) {});
        Drive::Step();
    }

    Arrivals ears;
    std::vector<std::optional<Save>>& arrived = ears.saves;
};

TEST_F(CloudSaveTest, AnUploadComesBackWholeOnceADayAndLeavesTheLocalFileAlone) {
    SignIn();
    Game().hunshiGiftCount = 3;
    Game().zhengmingGiftCount = 1;
    Game().achieves = {{5, true}, {2, false}};
    Game().AddResource(ResourceType::金钱, 4321);
    // The leave time is filled in only when the server's time is known and not ahead of the clock;
    // without this line it would be 0 below.
    Game().SetTime(static_cast<int>(unixTime));
    const int unreferenced = Items().AddEquipItem(Items().CreateEquipItem(10001, ItemLevel::稀有));

    Saves().CloudSave();
    Drive::Step(3);
    EXPECT_THAT(heard.Take(), ElementsAre("prompt: 上传成功"));
    EXPECT_FALSE(Saves().HasSave());
    // As a local save would, the upload forgets the equipment that nothing holds.
    EXPECT_FALSE(Items().equipItems.contains(unreferenced));

    const Save uploaded = Saves().GetSave(true);
    // Changes the game after the upload, so the save that arrives can match `uploaded` only if it
    // is the one that was sent.
    Game().AddResource(ResourceType::金钱, 1);
    Saves().LoadCloudSave();
    Drive::Step(3);
    ASSERT_THAT(arrived, ElementsAre(testing::Optional(uploaded)));
    EXPECT_EQ(arrived[0]->leaveTime, unixTime);
    // Key 5 was put in before key 2 and still comes first: the order of the achievements is kept,
    // not sorted.
    EXPECT_EQ(arrived[0]->achieves.begin()->first, 5);

    Saves().LoadCloudSave();
    Drive::Step(3);
    // The second load of the day brings no event, not even an empty one.
    EXPECT_EQ(arrived.size(), 1);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 今日已加载过一次云存档，无法再次加载。"));
}

TEST_F(CloudSaveTest, NobodySignedInIsToldAndNothingIsSent) {
    Saves().CloudSave();
    Saves().LoadCloudSave();
    Drive::Step(3);
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 账号信息获取失败", "dialog: 账号信息获取失败"));

    SignIn();
    Saves().LoadCloudSave();
    Drive::Step(3);
    // Signed in but with nothing uploaded, the player gets a different message, and again nothing
    // arrives.
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 暂无云存档数据"));
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(CloudSaveTest, OnlyTheExactWordIsASuccess) {
    for (const auto& [err, body, shown] :
         {std::tuple<std::optional<std::string>, std::optional<std::string>, bool>{{}, "Success", true},
          {{}, "Success ", false},
          {{}, "success", false},
          {{}, "", false},
          {"timed out", {}, false}}) {
        SaveManager::CloudSaveCallBack(err, body);
        // A blank at the end, a small first letter, an empty body or an error each leave the
        // player without any message.
        EXPECT_EQ(heard.Take().size(), shown ? 1 : 0) << body.value_or("");
    }
}

TEST_F(CloudSaveTest, WhatIsNoSoundSaveArrivesAsNothing) {
    Json repeated = Json::parse(everyField);
    // The first entry, key 4, now stands in the list twice, and a key may occur only once.
    repeated["achieves"].push_back(repeated["achieves"][0]);
    Json missing = Json::parse(everyField);
    missing.erase("items");
    Json unknownItem = Json::parse(everyField);
    unknownItem["items"][0]["itemId"] = 987654;

    for (const std::string& body :
         {repeated.dump(), missing.dump(), unknownItem.dump(), std::string("Null "), std::string("loaded"),
          std::string("{}"), std::string("<html>busy</html>"), std::string(largestJsonSave + 1, ' ')}) {
        SaveManager::CloudLoadCallBack({}, body);
        ASSERT_THAT(arrived, ElementsAre(std::nullopt)) << body.substr(0, 80);
        arrived.clear();
    }
    SaveManager::CloudLoadCallBack({}, std::string(everyField));
    EXPECT_THAT(arrived, ElementsAre(testing::Optional(JsonSaveToSave(everyField))));

    arrived.clear();
    // A failed connection is not a bad save: no event is sent and nothing is shown.
    SaveManager::CloudLoadCallBack("could not connect", {});
    EXPECT_THAT(arrived, IsEmpty());
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(CloudSaveTest, ASaveThatWouldNotLoadTouchesNeitherFile) {
    SaveWith(1);
    Saves().Copy();
    SaveWith(2);
    Save unsound = JsonSaveToSave(everyField);
    // JSON has no number for NaN, so this save could not be read back. It is refused before either
    // file is touched: the save keeps 2 and the backup 1.
    unsound.shopRefreshTime = std::nanf("");
    EXPECT_FALSE(Saves().CloudToLocalSave(unsound));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("/shopRefreshTime")));
    EXPECT_EQ(MoneyIn(file), 2);
    EXPECT_EQ(MoneyIn(backup), 1);
}

}  // namespace
}  // namespace kelvarin
