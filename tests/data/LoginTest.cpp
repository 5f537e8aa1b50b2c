/*
 * Checks both ends of signing in: the form that UserInfoInit posts and what LoadUser makes of the
 * answer. Two tests hold requests back and read them from HeldRequests, one lets the built-in
 * server answer, and the last hands replies straight to LoadUser.
 */
#include "platform/http/Form.h"
#include "support/HeldRequests.h"
#include "support/RulesTest.h"

namespace kelvarin {
namespace {

class LoginTest : public RulesTest {
protected:
    static HeldRequests& Hold() { return HeldRequests::Install(); }
};

TEST_F(LoginTest, PostsTheAccountInOrder) {
    const HeldRequests& requests = Hold();
    Game().UserInfoInit("o1", "u1", "安娜 & 贝拉");
    // Stops here if nothing was sent, since sent[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(requests.sent.size(), 1);
    EXPECT_EQ(requests.sent[0].url, "/Common/Login");
    // The & and the spaces in the name would break the form apart if they were posted unescaped.
    EXPECT_EQ(DecodeForm(requests.sent[0].body.value()),
              (Form{{"open_id", "o1"}, {"union_id", "u1"}, {"name", "安娜 & 贝拉"}}));
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(LoginTest, WithoutBothIdsThePlayerIsToldAndNothingIsSent) {
    const HeldRequests& requests = Hold();
    Game().UserInfoInit("", "u1", "安娜");
    Game().UserInfoInit("o1", "", "安娜");
    EXPECT_THAT(requests.sent, IsEmpty());
    EXPECT_THAT(heard.Take(), ElementsAre("dialog: 获取信息失败", "dialog: 获取信息失败"));
}

TEST_F(LoginTest, TheBuiltInServerAnswersWithItsTime) {
    Game().UserInfoInit("o1", "u1", "安娜");
    Drive::Step(3);
    EXPECT_EQ(Game().Time(), unixTime);
    EXPECT_FALSE(Game().IsVip());
}

TEST_F(LoginTest, TheReplySetsTheNoAdStatusAndTheTimeOrTellsWhyNot) {
    const std::string huge(5000, '9');
    // A good reply is 200, the no-ad flag and the time, parted by #. Flag 2 is accepted but counts
    // as no, while "yes" is refused. Another code brings a text for the dialog, even an empty one,
    // but without any # it is unreadable.
    const struct {
        std::optional<std::string> err, body;
        bool vip;
        int time;
        std::vector<std::string> heard;
        bool logged;
    } cases[] = {
        {{}, "200#1#1767240000", true, 1767240000, {}, false},
        {{}, "200#0#1767240001", false, 1767240001, {}, false},
        {{}, "200#2#1767240002", false, 1767240002, {}, false},
        {{}, "500#服务器维护中", true, 77, {"dialog: 服务器维护中"}, false},
        {{}, "403#", true, 77, {"dialog: "}, false},
        // Whatever cannot be read changes nothing.
        {"could not connect", {}, true, 77, {}, true},
        {{}, "", true, 77, {}, true},
        {{}, "abc", true, 77, {}, true},
        {{}, "200", true, 77, {}, true},
        {{}, "200#1", true, 77, {}, true},
        {{}, "500", true, 77, {}, true},
        {{}, "200#yes#1767240000", true, 77, {}, true},
        {{}, "200#0#soon", true, 77, {}, true},
        {{}, "200#0#", true, 77, {}, true},
        {{}, "200#0#-5", true, 77, {}, true},
        {{}, "200#0#" + huge, true, 77, {}, true},
        {{}, huge + "#0#1767240000", true, 77, {}, true},
        {{}, "2 00#0#1767240000", true, 77, {}, true},
    };
    for (const auto& c : cases) {
        const std::string name = c.body.value_or("(failed)").substr(0, 30);
        // Starting from true and 77 exposes a reply that is applied by halves: "200#0#soon" would
        // leave false behind if the flag were stored before the time was read.
        Game().ToVip(true);
        Game().SetTime(77);
        log.lines.clear();
        Game().LoadUser(c.err, c.body);
        EXPECT_EQ(Game().IsVip(), c.vip) << name;
        EXPECT_EQ(Game().Time(), c.time) << name;
        EXPECT_EQ(heard.Take(), c.heard) << name;
        EXPECT_EQ(log.lines.size(), c.logged ? 1 : 0) << name;
    }
}

}  // namespace
}  // namespace kelvarin
