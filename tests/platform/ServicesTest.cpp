/*
 * Tests the local account service, the opening of links with the update prompt, and the local
 * rewarded video. Accounts and videos answer through the platform's inbox, so a test makes its
 * call, steps the engine and only then looks at the result. The link and video fixtures record
 * what happened in lists, which lets the tests compare order and number as well as content.
 */
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "platform/Platform.h"
#include "platform/account/LocalAccounts.h"
#include "platform/account/UpdatePrompt.h"
#include "platform/video/LocalVideo.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class AccountTest : public EngineTest {
protected:
    /// The account of a game that has just been started, with or without logging in.
    std::optional<Account> AccountAtStart(bool logIn) {
        // Every start gets the same seed, yet an account made after the profile was removed must
        // have another id. An id drawn from Random alone would come out the same again.
        Random::Seed(1);
        // A new service for each start, so whatever is remembered between two starts has to come
        // from the profile file.
        LocalAccounts accounts(Platform::Get().inbox, profile);
        accounts.Init({});
        std::optional<AccountService::Answer> answer;
        const auto keep = [&](const AccountService::Answer& given) { answer = given; };
        logIn ? accounts.Login({}, keep) : accounts.CurrentAccount(keep);
        EXPECT_FALSE(answer) << "the answer came inside the call";
        Drive::Step();
        // Two optionals are involved: the outer one must be filled, or value() throws, while the
        // account inside is empty as long as nobody has logged in.
        return answer.value().account;
    }

    const std::filesystem::path profile = dataFolder / "profile.json";
};

TEST_F(AccountTest, IsMadeAtTheFirstLoginAndKeptFromThenOn) {
    EXPECT_FALSE(AccountAtStart(false));
    const Account made = AccountAtStart(true).value();
    EXPECT_EQ(AccountAtStart(false).value().openId, made.openId);
    EXPECT_EQ(AccountAtStart(true).value().unionId, made.unionId);

    std::filesystem::remove(profile);
    EXPECT_NE(AccountAtStart(true).value().openId, made.openId);
}

TEST_F(AccountTest, AnUnreadableProfileIsSetAsideNotOverwritten) {
    // JSON that is cut off in the middle of a string and cannot be parsed.
    ASSERT_TRUE(Files::WriteAtomically(profile, R"({"openId": "ann)"));
    EXPECT_TRUE(AccountAtStart(true));

    // Reading the whole folder shows that exactly two files are left, the damaged text unchanged
    // and a new profile, whatever name the old one was given. The order of a directory listing is
    // unspecified, hence the unordered match.
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
        contents.push_back(Files::Read(file).value());
    EXPECT_THAT(contents, testing::UnorderedElementsAre(R"({"openId": "ann)", HasSubstr("unionId")));
}

class LinksTest : public GameTest {
protected:
    LinksTest() {
        Platform::Get().links.openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    std::vector<std::string> opened;
};

TEST_F(LinksTest, OnlyWebAddressesAreOpenedAndNoneIsLogged) {
    // Only the last of the eight passes: the scheme may be in capitals, but a host is required and
    // spaces and line breaks are refused. The seven refusals make the seven log lines below.
    for (const char* link : {"", "file:///secret", "--secret", "https://", "http:///secret", "https://a secret",
                             "https://a\nsecret", "HTTPS://chat.example/?key=secret"})
        Platform::Get().links.Open(link);

    EXPECT_THAT(opened, ElementsAre("HTTPS://chat.example/?key=secret"));
    EXPECT_THAT(log.lines, testing::SizeIs(7));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST_F(LinksTest, TheUpdatePromptLeadsToItsLinkAndStaysUntilItIsDeclined) {
    int declined = 0;
    OpenUpdatePrompt("https://store.example", [&] { ++declined; });
    Drive::Tap("UpdatePrompt/Content/Buttons/Update");
    EXPECT_THAT(opened, ElementsAre("https://store.example"));
    // This tap works only if the prompt is still open after Update.
    Drive::Tap("UpdatePrompt/Content/Buttons/Cancel");
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(Drive::Find("UpdatePrompt"));
}

class VideoTest : public GameTest {
protected:
    VideoTest() {
        const std::pair<RewardedVideo::Event*, const char*> names[] = {
            {&videos.onLoaded, "loaded"},     {&videos.onLoadFailed, "load failed"}, {&videos.onStarted, "started"},
            {&videos.onEnded, "ended"},       {&videos.onPlayFailed, "play failed"}, {&videos.onClicked, "clicked"},
            {&videos.onRewarded, "rewarded"}, {&videos.onClosed, "closed"},
        };
        // All the events go into one list, so a test sees their order across kinds. The name is
        // copied into the listener because the loop variable does not outlive its turn.
        for (const auto& named : names)
            named.first->Add([this, name = named.second](const VideoInfo&) { events.push_back(name); });
    }

    void Play() {
        videos.Start("app", "key");
        videos.Load("place", {});
        // The result of Load arrives with this step, so Show has to come after it.
        Drive::Step();
        videos.Show("place");
    }

    /// Its own, since start-up has started the platform's and asked it for a video.
    LocalVideo videos{Platform::Get().inbox};
    std::vector<std::string> events;
};

TEST_F(VideoTest, RewardsAfterThreeSecondsAndHasToBeLoadedAnew) {
    Play();
    Drive::Wait(2.7f);
    Drive::Tap("VideoCard/Content/Picture");
    EXPECT_THAT(events, ElementsAre("loaded", "started", "clicked"));
    Drive::Wait(0.3f);
    // The 2.7 and 0.3 seconds have completed the video, and one load is good for one showing, so
    // this second Show fails.
    videos.Show("place");
    EXPECT_THAT(events, ElementsAre("loaded", "started", "clicked", "ended", "rewarded", "closed", "play failed"));
    EXPECT_FALSE(Drive::Find("VideoCard"));
}

TEST_F(VideoTest, ClosedEarlyItGivesNothing) {
    Play();
    Drive::Wait(2.7f);
    Drive::Tap("VideoCard/CloseBtn");
    // Goes on to 3.7 seconds in all, past the point where a reward would have come if closing had
    // not cancelled it.
    Drive::Wait(1);
    EXPECT_THAT(events, ElementsAre("loaded", "started", "closed"));
}

TEST_F(VideoTest, DoesNotLoadBeforeTheServiceIsStarted) {
    videos.Load("place", {});
    Drive::Step();
    EXPECT_THAT(events, ElementsAre("load failed"));
    EXPECT_FALSE(videos.IsReady("place"));
}

}  // namespace
}  // namespace kelvarin
