/*
 * Plays through the gift dialog: gift codes, the gifts of the day that a video brings, the lottery
 * for soul stones, the upload of the save and the link to the chat group. Each test starts from
 * the fixture's emptied game, opens the dialog and taps its parts, while fakes stand in for the
 * account and the videos. Results are read from the game, from the save file on disk and from the
 * two dialogs that answer the player, which Told and Rewarded read and close. A daily gift passes
 * through a tap, a video unless ads are off, and a short delay before it is granted, and many
 * tests look at what may go wrong between those steps.
 */
#include <nlohmann/json.hpp>

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "dialogs/GiftDialogCtrl.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "framework/Param.h"
#include "platform/http/Form.h"
#include "save/SaveManager.h"
#include "support/FakeVideos.h"
#include "support/HeldRequests.h"
#include "world/WorldTest.h"

namespace kelvarin {
namespace {

/// What a gift of gems may bring: a gem, a socket stone or a strengthening stone.
bool IsStone(ItemType type) {
    return type == ItemType::宝石 || type == ItemType::打孔 || type == ItemType::强化;
}

/// The types of the inventory's entries, in order.
std::vector<ItemType> Entries() {
    std::vector<ItemType> types;
    for (const ItemCollection& entry : Game().items) types.push_back(entry.itemType);
    return types;
}

/// A new game, signed in, with an empty inventory, no soul stones and today's gifts already renewed. Nothing but the
/// dialog writes the save file.
class GiftDialogTest : public WorldTest {
protected:
    // The fake is installed before Begin runs in the body, so the game starts with it in place.
    GiftDialogTest() : videos(FakeVideos::Install()) {
        Begin();
        GameManager& game = Game();
        game.isPlaying = false;
        game.items.clear();
        game.hunshi = 0;
        // With today's date here, the server's time that arrives on opening renews nothing, and
        // the counts that a test sets stay as they are.
        game.refreshAdTime = today;
        // The cast is unchecked and needs the base fixture to have put a FakeAccounts there. The
        // id player1 comes back as the open_id of a code request and as the name of the uploaded
        // save.
        static_cast<FakeAccounts&>(*Platform::Get().accounts).current =
            AccountService::Answer{Account{"player1", "union1", "安娜"}};
    }
    // The link is shared by the whole program, so a value set by one test would otherwise reach
    // the next.
    ~GiftDialogTest() override { Param::chatLink = BuildSettings::chatLink; }

    static constexpr std::string_view content = "PromptLayer/GiftDialog/Content/";
    /// 2026-01-01 in UTC+8, the day of the test's clock.
    static constexpr int today = 20260101;
    /// The midnight in UTC+8 that begins the next day.
    static constexpr std::int64_t midnight = 1767283200;

    // Gives direct access to the click handlers, for a button that is hidden or a click that must
    // follow at once on something else.
    static GiftDialogCtrl& Gift() { return Drive::Find("PromptLayer/GiftDialog")->Get<GiftDialogCtrl>(); }
    static std::string Part(std::string_view part) { return fmt::format("{}{}", content, part); }
    static void Tap(std::string_view part) { Drive::Tap(Part(part)); }
    // A missing part counts as hidden. The whole hierarchy is asked, so a part of a closed dialog
    // is hidden too, even if its own flag is on.
    static bool Shown(std::string_view part) {
        const Node* node = Drive::Find(Part(part));
        return node && node->IsActiveInHierarchy();
    }
    /// Opens it, and lets the server's time come.
    static void Open() {
        Dialogs().GiftShow();
        Drive::Step(3);
    }
    static std::string Field() { return Drive::Find(Part("InputField/Field"))->Get<InputField>().GetText(); }
    static void Submit(std::string_view code) {
        // The typed text takes the place of what the field held, so a code left from an earlier
        // submission does not run into the next one.
        Drive::Type(Drive::Visible(Part("InputField/Field")), code);
        Tap("InputField/Button");
        // Leaves the server a few frames to answer.
        Drive::Step(5);
    }
    /// What the message dialog says, which it is then closed; "" when it is not open.
    static std::string Told() {
        // Reading also closes the message, so a second call gives "" unless something new was
        // said. A test can thus check that nothing more came after the message it expected.
        if (!Drive::Find("PromptLayer/Dialog")->IsActive()) return "";
        std::string text = Reads("PromptLayer/Dialog/Content/Text");
        Drive::Tap("PromptLayer/Dialog/Content/Btn");
        return text;
    }
    /// The part of the reward dialog on show, which is then moved on from until the dialog closes; "" when it is
    /// closed.
    static std::string Rewarded() {
        std::string shown;
        Node* dialog = Drive::Find("PromptLayer/RewardDialog");
        // One gift may open several parts in turn. A role followed by an item would give
        // "RoleContent ItemContent", while a single item gives "ItemContent".
        while (dialog->IsActive()) {
            const std::string before = shown;
            for (const std::string_view part : {"RoleContent", "EquipContent", "ItemContent", "NoadContent"})
                if (dialog->At(part).IsActive()) {
                    shown += shown.empty() ? "" : " ";
                    shown += part;
                    Drive::Tap(fmt::format("PromptLayer/RewardDialog/{}/Button", part));
                }
            // A round that found none of the four parts would repeat forever, so it ends here with
            // a text that no test expects.
            if (shown == before) return shown + " and something else";
        }
        return shown;
    }
    /// The count saved for this field of the save file.
    static nlohmann::json Saved(std::string_view pointer) {
        // Reads the file anew at each call, so it tells what was written and not what the game
        // holds in memory. A field that is missing makes at() throw, which fails the test instead
        // of passing for a zero.
        const auto text = Files::Read(Saves().FileName());
        return nlohmann::json::parse(text.value()).at(nlohmann::json::json_pointer(std::string(pointer)));
    }
    static void FillInventory() {
        // Ends only because each new piece takes an entry of its own; something that joined a
        // stack would keep this going forever.
        while (Game().HasEmptyBeibaoItem())
            Game().AddEquipItem(Items().AddEquipItem(Items().CreateEquipItem(10003, {})));
    }
    // Takes the counts in the order in which Counts returns them, which is also the order of the
    // arrays in the tests: soul stones, charm, gem, certificate.
    static void SetCounts(int hunshi, int qianghua, int baoshi, int zhengming) {
        GameManager& game = Game();
        game.hunshiGiftCount = hunshi;
        game.qianghuaGiftCount = qianghua;
        game.baoshiGiftCount = baoshi;
        game.zhengmingGiftCount = zhengming;
    }
    static std::array<int, 4> Counts() {
        const GameManager& game = Game();
        return {game.hunshiGiftCount, game.qianghuaGiftCount, game.baoshiGiftCount, game.zhengmingGiftCount};
    }
    /// Money, wood, iron ore, grain and soul stones.
    static std::vector<int> Resources() {
        const GameManager& game = Game();
        return {game.jinqian, game.mucai, game.tiekuang, game.liangshi, game.hunshi};
    }
    static bool IsOpen() { return Drive::Find("PromptLayer/GiftDialog")->IsActive(); }

    // Its calls list what the dialog asked of the videos, and Reward() reports that the video has
    // earned its gift. Until a test calls that, the video stays unrewarded, however much time
    // passes.
    FakeVideos& videos;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast matters, since std::tolower is undefined for a negative char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

TEST_F(GiftDialogTest, TheMapAndTheCityOpenIt) {
    Drive::Tap("GameLayer/MapCanvas/Main/Box/礼物");
    EXPECT_TRUE(Shown("HunshiGiftItem"));
    // Closed in between, so that the check after the city's button cannot pass on the dialog that
    // the map opened.
    Tap("CloseBtn");
    EXPECT_FALSE(IsOpen());

    EnterCity(1);
    Drive::Tap("WindowLayer/City/Content/MenuBox/礼物");
    EXPECT_TRUE(Shown("HunshiGiftItem"));
    Tap("CloseBtn");
    EXPECT_FALSE(IsOpen());
}

TEST_F(GiftDialogTest, TheNewPlayerCodeGivesItsGiftOnceInAnyCase) {
    Open();
    // The lower case form goes first and is accepted; the exact form is then refused, so both
    // count as the same code.
    Submit(Lower(Param::keyCode));
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_THAT(Resources(), ElementsAre(5000, 5000, 5000, 5000, 500));
    EXPECT_TRUE(Game().ControlValue(ControlFlags::NewPlayerGiftTaken));
    EXPECT_EQ(Field(), "");
    // The flag is looked for in the file as well, since a gift remembered only in memory could be
    // taken again after a restart.
    EXPECT_EQ(Saved("/controls/2"), true);

    Submit(Param::keyCode);
    EXPECT_EQ(Told(), "已领取新手礼包");
    EXPECT_EQ(Rewarded(), "");
    EXPECT_THAT(Resources(), ElementsAre(5000, 5000, 5000, 5000, 500));
    // A refused code stays in the field, whereas the accepted one above was cleared.
    EXPECT_EQ(Field(), Param::keyCode);
}

TEST_F(GiftDialogTest, EveryOtherCodeIsTheServersAndStaysInTheField) {
    Open();
    Submit("hello2026");
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_EQ(Game().hunshi, 300);
    EXPECT_EQ(Field(), "hello2026");
    // Sends the same code again without typing, which works because the field still holds it.
    Tap("InputField/Button");
    Drive::Step(5);
    EXPECT_EQ(Told(), "该礼包码已经使用过了");
    EXPECT_EQ(Game().hunshi, 300);

    // A blank around the new player's code makes it a code that the server does not know.
    Submit(fmt::format(" {}", Param::keyCode));
    EXPECT_EQ(Told(), "礼包码不存在");
    EXPECT_FALSE(Game().ControlValue(ControlFlags::NewPlayerGiftTaken));
    EXPECT_EQ(Game().hunshi, 300);

    // What is sent is what was typed; an empty field sends nothing.
    const HeldRequests& held = HeldRequests::Install();
    // The blanks and the capital H must arrive unchanged, and the first code would be the new
    // player's own if it were trimmed. Three are submitted and two are expected, for the empty one
    // is not sent.
    const std::string codes[] = {fmt::format(" {} ", Lower(Param::keyCode)), "", "Hello2026"};
    for (const std::string& code : codes) Submit(code);
    std::vector<Form> sent;
    for (const HttpRequest& request : held.sent)
        if (request.url == "/Kelvarin/GiftCode") sent.push_back(DecodeForm(request.body.value()));
    EXPECT_THAT(sent, ElementsAre(Form{{"open_id", "player1"}, {"code", codes[0]}},
                                  Form{{"open_id", "player1"}, {"code", "Hello2026"}}));
    // The held requests get no answer, so nothing is said about them, nor about the empty field.
    EXPECT_EQ(Told(), "");
}

/// A gift of the day: its row, its field of the save, and what one video for it brings.
struct DailyCase {
    std::string_view row;
    std::string_view saved;
    // A pointer to the member lets one loop set and read whichever count the case is about.
    int PlayerState::*count;
    /// The count before the video; the certificate's last view is the one that brings it.
    int left;
    // Looks for exact amounts, which works because the loop empties the inventory and the soul
    // stones before each case.
    std::function<bool()> received;
};

const DailyCase dailyCases[] = {
    {"HunshiGiftItem", "hunshiGiftCount", &PlayerState::hunshiGiftCount, 10, [] { return Game().hunshi == 100; }},
    {"QianghuaGiftItem", "qianghuaGiftCount", &PlayerState::qianghuaGiftCount, 5,
     [] { return Game().ItemCount(ItemIds::Charm) == 1; }},
    {"BaoshiGiftItem", "baoshiGiftCount", &PlayerState::baoshiGiftCount, 5,
     [] {
         // The stone is drawn at random, so the check allows any of the three kinds and asks only
         // for the lowest quality permitted.
         const auto& items = Game().items;
         return items.size() == 1 && IsStone(items[0].itemType) && Items().GetItemLevel(items[0]) >= ItemLevel::稀有;
     }},
    {"ZhengmingGiftItem", "zhengmingGiftCount", &PlayerState::zhengmingGiftCount, 1,
     [] { return Entries() == std::vector{ItemType::转职证}; }},
};

TEST_F(GiftDialogTest, EachGiftComesATenthOfASecondAfterItsVideoOrAtOnceWithoutAds) {
    for (const bool noAds : {true, false}) {
        for (const DailyCase& c : dailyCases) {
            SCOPED_TRACE(fmt::format("{} {}", c.row, noAds ? "without ads" : "with a video"));
            Game().ToVip(noAds);
            Game().items.clear();
            Game().hunshi = 0;
            SetCounts(10, 5, 5, 5);
            // Comes after SetCounts, which has just filled all four. The certificate then stands
            // at 1 and not at 5, so that a single view brings it.
            Game().*c.count = c.left;
            // Without this the calls of the case before would be counted along, and "show" would
            // no longer be the only one.
            videos.calls.clear();
            Open();
            Tap(fmt::format("{}/Button", c.row));
            if (!noAds) {
                EXPECT_THAT(videos.calls, ElementsAre("show"));
                // A full second is far longer than the delay, so a gift that did not wait for the
                // reward would show up here.
                Drive::Wait(1);
                EXPECT_EQ(Game().*c.count, c.left);
                videos.Reward();
            }
            // One frame is shorter than the tenth of a second, so the count must not have moved
            // yet. At 0.15 seconds the delay is over: 10 has become 9, in the game and in the
            // file.
            Drive::Step();
            EXPECT_EQ(Game().*c.count, c.left);
            Drive::Wait(0.15f);
            EXPECT_EQ(Game().*c.count, c.left - 1);
            EXPECT_EQ(Saved(fmt::format("/{}", c.saved)), c.left - 1);
            EXPECT_TRUE(c.received());
            EXPECT_EQ(Rewarded(), "ItemContent");
            EXPECT_EQ(Told(), "");
        }
    }
}

// The count goes 5, 4, 3, 2, 1 with nothing in the inventory, and the step from 1 to 0 brings the
// certificate. The other gifts give something each time their count goes down.
TEST_F(GiftDialogTest, TheCertificateComesWithTheFifthVideoOfTheDay) {
    Game().ToVip(true);
    Open();
    EXPECT_EQ(Reads(Part("ZhengmingGiftItem/Desc")), "还需要观看 5 次才能获取");
    for (const int left : {4, 3, 2, 1}) {
        Tap("ZhengmingGiftItem/Button");
        Drive::Wait(0.2f);
        EXPECT_EQ(Game().zhengmingGiftCount, left);
        EXPECT_EQ(Reads(Part("ZhengmingGiftItem/Desc")), fmt::format("还需要观看 {} 次才能获取", left));
        EXPECT_EQ(Rewarded(), "");
        EXPECT_THAT(Game().items, IsEmpty());
    }
    Tap("ZhengmingGiftItem/Button");
    Drive::Wait(0.2f);
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_EQ(Entries(), std::vector{ItemType::转职证});
    // Which certificate comes is left open, apart from the one that this gift must not bring.
    EXPECT_NE(Game().items[0].itemId, ItemIds::YongzheProve);
    EXPECT_EQ(Reads(Part("ZhengmingGiftItem/Desc")), "今日已获取");
    EXPECT_FALSE(Shown("ZhengmingGiftItem/Button"));
    EXPECT_TRUE(Shown("ZhengmingGiftItem/Text"));
    EXPECT_EQ(Saved("/zhengmingGiftCount"), 0);
}

// Each row shows either its button or its text, never both. 7 and 1 leave the button, 0 takes it
// away, and the certificate has a line of its own for 0.
TEST_F(GiftDialogTest, TheLinesSayWhatIsLeftAndATakenGiftHasNoButton) {
    SetCounts(7, 0, 1, 0);
    Open();
    const struct {
        std::string_view row, line;
        bool button;
    } rows[] = {{"HunshiGiftItem", "今日剩余：7次", true},
                {"QianghuaGiftItem", "今日剩余：0次", false},
                {"BaoshiGiftItem", "今日剩余：1次", true},
                {"ZhengmingGiftItem", "今日已获取", false}};
    for (const auto& row : rows) {
        EXPECT_EQ(Reads(Part(fmt::format("{}/Desc", row.row))), row.line);
        EXPECT_EQ(Shown(fmt::format("{}/Button", row.row)), row.button) << row.row;
        EXPECT_EQ(Shown(fmt::format("{}/Text", row.row)), !row.button) << row.row;
    }
    // Were a gift with none left asked for all the same, it would be refused.
    Gift().QianghuaClick();
    EXPECT_EQ(Told(), "今日已领取完毕");
    EXPECT_TRUE(videos.calls.empty());
}

/// Seeds the random source so that its next draw from 1 to 100 is `roll`.
void NextRollIs(int roll) {
    // Tries one seed after another until the first draw fits. The roll has to lie between 1 and
    // 100, or the search never ends.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::Seed(seed);
        // The trial draw has used up the number, so the same seed is set again to make it the next
        // one.
        if (Random::Int(1, 100) == roll) return Random::Seed(seed);
    }
}

// The rolls are the two ends of each quarter: 1 to 25, 26 to 50, 51 to 75 and 76 to 100. A border
// that is off by one puts at least one of them into the wrong kind.
TEST_F(GiftDialogTest, TheLotteryGivesAQuarterOfItsDrawsToEachKindOfPrize) {
    const struct {
        int roll;
        std::string_view prize;
    } cases[] = {{1, "pack"},         {25, "pack"},        {26, "gem"},       {50, "gem"},
                 {51, "certificate"}, {75, "certificate"}, {76, "equipment"}, {100, "equipment"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        Game().items.clear();
        const PlayerResources before{.hunshi = 600};
        // Assigns just the resource part of the game, leaving inventory and counts alone. With
        // everything but the soul stones at zero, the sum further down is exactly what the prize
        // added.
        static_cast<PlayerResources&>(Game()) = before;
        // Has to be the last thing before the click, because any other draw in between would take
        // the roll.
        NextRollIs(c.roll);
        Gift().GiftClick();

        std::string prize = "nothing";
        const auto& items = Game().items;
        // A pack comes in two forms: resources, which add 2000 to 5000 in all and leave the
        // inventory empty, or a stack of 10 to 20 of a material. Anything that fits no form stays
        // "nothing" and fails.
        if (items.empty()) {
            const int gained = Game().jinqian + Game().mucai + Game().liangshi + Game().tiekuang;
            if (gained >= 2000 && gained <= 5000) prize = "pack";
        } else if (items.size() == 1) {
            const ItemCollection& entry = items[0];
            if (entry.itemType == ItemType::材料 && entry.count >= 10 && entry.count <= 20) prize = "pack";
            if (IsStone(entry.itemType)) prize = "gem";
            if (entry.itemType == ItemType::转职证 && entry.itemId != ItemIds::YongzheProve) prize = "certificate";
            if (Items().IsEquip(entry.itemType) && entry.equipId > 0) prize = "equipment";
        }
        EXPECT_EQ(prize, c.prize);
        // 600 less the price of 500.
        EXPECT_EQ(Game().hunshi, 100);
        EXPECT_EQ(Saved("/resourceSaveData/hunshi"), 100);
        EXPECT_THAT(Rewarded(), c.prize == "equipment" ? "EquipContent" : "ItemContent");
    }
}

TEST_F(GiftDialogTest, WithAFullInventoryOnlyWhatNeedsNoRoomIsGiven) {
    // Becomes the first entry of the emptied inventory; it is turned into a charm further down.
    Game().AddItem(20010, 1);
    FillInventory();
    // Enough for the lottery, so that its refusal can only be about room.
    Game().hunshi = 5000;
    Open();

    // Refused before any video, and nothing is spent.
    const struct {
        // The certificate is tried at 1, since its last view is the one that needs an entry. The
        // other three rows leave it at 5.
        std::string_view button;
        int zhengming;
    } refused[] = {{"GiftItem/Button", 5},
                   {"QianghuaGiftItem/Button", 5},
                   {"BaoshiGiftItem/Button", 5},
                   {"ZhengmingGiftItem/Button", 1}};
    for (const auto& c : refused) {
        Game().zhengmingGiftCount = c.zhengming;
        Tap(c.button);
        EXPECT_EQ(Told(), "仓库空间不足") << c.button;
        EXPECT_EQ(Counts(), (std::array{10, 5, 5, c.zhengming})) << c.button;
    }
    EXPECT_TRUE(videos.calls.empty());
    EXPECT_EQ(Game().hunshi, 5000);

    // Soul stones take no entry, a view of the certificate that brings nothing takes none either, and a charm joins
    // its stack.
    Game().zhengmingGiftCount = 5;
    for (const std::string_view button : {"HunshiGiftItem/Button", "ZhengmingGiftItem/Button"}) {
        Tap(button);
        videos.Reward();
        Drive::Wait(0.2f);
        // Called to close the reward dialog before the next tap; what it showed does not matter
        // here.
        Rewarded();
    }
    EXPECT_EQ(Counts(), (std::array{9, 5, 5, 4}));
    EXPECT_EQ(Game().hunshi, 5100);
    // Rewrites the entry in place, so the inventory stays full while the new charm finds a stack
    // to join. The same button was refused above, when there was no such stack.
    Game().items.front() = {ItemIds::Charm, ItemType::材料, 0, 1};
    Tap("QianghuaGiftItem/Button");
    videos.Reward();
    Drive::Wait(0.2f);
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_EQ(Game().ItemCount(ItemIds::Charm), 2);
    EXPECT_EQ(Game().qianghuaGiftCount, 4);
    EXPECT_EQ(Told(), "");
}

// Room is checked twice, at the tap and again when the gift arrives. Here the first check passes
// and the second fails, so the count has to stay at 5 for the player to try again.
TEST_F(GiftDialogTest, AnInventoryThatFillsDuringTheVideoKeepsTheGiftForAnother) {
    Open();
    Tap("BaoshiGiftItem/Button");
    FillInventory();
    // A copy, so that the comparison below would notice an entry added, lost or changed.
    const auto before = Game().items;
    videos.Reward();
    Drive::Wait(0.2f);
    EXPECT_EQ(Told(), "仓库空间不足");
    EXPECT_EQ(Rewarded(), "");
    EXPECT_EQ(Game().baoshiGiftCount, 5);
    EXPECT_EQ(Game().items, before);

    // One free entry is enough, but the gift takes a new video.
    Game().items.pop_back();
    Tap("BaoshiGiftItem/Button");
    videos.Reward();
    Drive::Wait(0.2f);
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_EQ(Game().baoshiGiftCount, 4);
}

TEST_F(GiftDialogTest, ASecondTapNeverGrantsTwice) {
    Game().ToVip(true);
    Open();
    // In the same frame, and during the tenth of a second before the gift.
    Drive::DoubleTap(Part("HunshiGiftItem/Button"));
    Tap("HunshiGiftItem/Button");
    Drive::Wait(0.3f);
    // Three taps, one gift: 10 has become 9 and 100 soul stones have come.
    EXPECT_EQ(Game().hunshiGiftCount, 9);
    EXPECT_EQ(Game().hunshi, 100);
    EXPECT_EQ(Rewarded(), "ItemContent");

    // The last of the day.
    Game().qianghuaGiftCount = 1;
    // With one left, a second grant would bring the count to -1 and the charms to 2.
    Drive::DoubleTap(Part("QianghuaGiftItem/Button"));
    Drive::Wait(0.3f);
    EXPECT_EQ(Rewarded(), "ItemContent");
    EXPECT_EQ(Game().qianghuaGiftCount, 0);
    EXPECT_EQ(Game().ItemCount(ItemIds::Charm), 1);

    // A video's reward told twice, and a tap while its gift is on its way.
    Game().ToVip(false);
    Tap("HunshiGiftItem/Button");
    videos.Reward();
    Drive::Step(2);
    videos.Reward();
    Tap("HunshiGiftItem/Button");
    Drive::Wait(0.3f);
    // The calls were never cleared, so the single "show" says two things: the taps without ads
    // played no video, and the tap during the delay did not start another.
    EXPECT_THAT(videos.calls, ElementsAre("show"));
    EXPECT_EQ(Game().hunshiGiftCount, 8);
    EXPECT_EQ(Game().hunshi, 200);

    // The lottery's prize takes the second tap of a bouncing finger.
    Rewarded();
    // Enough for two draws, so 500 left means that the second tap did not pay for one.
    Game().hunshi = 1000;
    Drive::DoubleTap(Part("GiftItem/Button"));
    EXPECT_EQ(Game().hunshi, 500);
}

TEST_F(GiftDialogTest, TheLotteryNeedsItsSoulStones) {
    // One short of the price, which is the border: 499 is refused and left untouched.
    Game().hunshi = GiftDialogCtrl::lotteryPrice - 1;
    Open();
    Tap("GiftItem/Button");
    EXPECT_EQ(Told(), "魂石数量不足");
    EXPECT_EQ(Rewarded(), "");
    EXPECT_EQ(Game().hunshi, 499);
    EXPECT_THAT(Game().items, IsEmpty());
    EXPECT_EQ(Reads(Part("GiftItem/Title/魂石")), "500");
}

TEST_F(GiftDialogTest, TheGiftsAreRenewedWhenTheServerSaysItIsANewDayInChina) {
    // At midnight - 1 the date in UTC+8 is still 20260101, equal to the stored one. One second
    // later it is 20260102, although it is still January 1 in UTC. Forty days more give the same
    // full counts as one day, so missed days do not add up.
    const struct {
        std::int64_t clock;
        bool answered, renewed;
    } cases[] = {
        {midnight - 1, true, false},
        {midnight, true, true},
        {midnight + std::int64_t{40} * 86400, true, true},
        {midnight + 3600, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        SetCounts(0, 0, 0, 0);
        Game().refreshAdTime = today;
        Game().shopRefreshCount = 5;
        // Zero marks that no time has come yet, so the check at the end can tell an answer from
        // none.
        Game().SetTime(0);
        unixTime = c.clock;
        // Nothing in the loop takes the held requests out again, so the unanswered case has to
        // come last.
        if (!c.answered) HeldRequests::Install();
        Open();
        Drive::Step(5);
        EXPECT_EQ(Counts(), (c.renewed ? std::array{10, 5, 5, 5} : std::array{0, 0, 0, 0}));
        // The shop's count hangs on the same change of day and is reset along with the gifts.
        EXPECT_EQ(Game().shopRefreshCount, c.renewed ? 0 : 5);
        EXPECT_EQ(Shown("HunshiGiftItem/Button"), c.renewed);
        EXPECT_EQ(Shown("ZhengmingGiftItem/Button"), c.renewed);
        EXPECT_EQ(Game().Time(), c.answered ? c.clock : 0);
        Tap("CloseBtn");
    }
}

TEST_F(GiftDialogTest, AReplyThatIsNoTimeChangesNothing) {
    SetCounts(0, 0, 0, 0);
    Open();
    // Set after opening, because the server's time that came with it would otherwise still be
    // there.
    Game().SetTime(0);
    const struct {
        std::optional<std::string> err, body;
    } replies[] = {{"timed out", {}}, {{}, ""}, {{}, "soon"}, {{}, "-5"}, {{}, "0"}, {{}, "99999999999"}};
    // Handed over directly, past the server: an error, an empty text, a word, a negative number,
    // zero, and a number far too large for a date of today.
    for (const auto& reply : replies) Game().LoadTime(reply.err, reply.body);
    EXPECT_EQ(Counts(), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(Game().Time(), 0);
    EXPECT_EQ(Game().refreshAdTime, today);

    // A proper time through the same call does renew the gifts, so the replies above were refused
    // for what they held.
    Game().LoadTime({}, std::to_string(midnight));
    EXPECT_EQ(Counts(), (std::array{10, 5, 5, 5}));
    EXPECT_EQ(Game().Time(), midnight);
}

TEST_F(GiftDialogTest, TheSaveGoesUpOnlyAfterAYes) {
    const auto stored = dataFolder / "server/player1.save";
    Open();
    Tap("CloudSave/Button");
    EXPECT_EQ(Reads("PromptLayer/ConfirmDialog/Content/Text"), "是否要上传存档？");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/No");
    // Gives an upload time to happen, so that the missing file means something.
    Drive::Step(5);
    EXPECT_FALSE(std::filesystem::exists(stored));

    Tap("CloudSave/Button");
    Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
    // The upload takes some frames, so the prompt is waited for instead of a fixed number of
    // steps.
    EXPECT_TRUE(Drive::WaitUntil(1, [] { return Drive::Find("PromptLayer/Show")->IsActive(); }));
    EXPECT_THAT(Reads("PromptLayer/Show"), HasSubstr("上传成功"));
    EXPECT_TRUE(std::filesystem::exists(stored));
}

TEST_F(GiftDialogTest, TheChatGroupIsOfferedOnlyWithALinkToOpen) {
    std::vector<std::string> opened;
    Platform::Get().links.openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    const std::string link = "https://chat.example/invite?_wv=1&k=abc&group_code=123";
    const struct {
        std::string setting;
        bool offered;
    } cases[] = {{"", false}, {"chat group", false}, {link, true}};
    for (const auto& c : cases) {
        // Set before opening, as the offer is looked at each time the dialog is shown.
        Param::chatLink = c.setting;
        Open();
        EXPECT_EQ(Shown("QQ"), c.offered) << c.setting;
        if (c.offered) {
            Tap("QQ/Icon");
            Tap("QQ/Text");
        }
        Tap("CloseBtn");
    }
    // Icon and text each open the link, and it arrives with its whole query unchanged.
    EXPECT_THAT(opened, ElementsAre(link, link));
}

}  // namespace
}  // namespace kelvarin
