/*
 * Tests how saves get to disk and back when files are missing, damaged or cannot be written. The
 * amount of money tells the writes apart: SaveWith(1), Copy() and SaveWith(2) leave 1 in the
 * backup and 2 in the save file. Tests block a write by putting something in the way at the
 * target's name with ".tmp" added, where new text goes first. An unreadable file is not deleted
 * but kept under a numbered name, and the backup takes its place if it can be read.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "save/SaveTest.h"
#include "support/TimeZone.h"

namespace kelvarin {
namespace {

namespace fs = std::filesystem;
using SaveFileTest = SaveTest;

TEST_F(SaveFileTest, WithoutASaveFileThereIsNothingToLoadEvenWithABackup) {
    Saves().Copy();
    Saves().DeleteSave();
    // DeleteSave leaves a backup alone, as the second half shows, so it was Copy that made none,
    // having no save to copy.
    EXPECT_FALSE(fs::exists(backup));

    SaveWith(1);
    Saves().Copy();
    EXPECT_TRUE(Saves().HasSave());
    Saves().DeleteSave();
    Game().jinqian = 2;
    // HasSave has to be false for Load to run at all, so both are checked. The backup holds 1, yet
    // Load does not turn to it when there is no save file.
    EXPECT_FALSE(Saves().HasSave() || Saves().Load());
    EXPECT_EQ(Game().jinqian, 2);
    EXPECT_EQ(MoneyIn(backup), 1);
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(SaveFileTest, AnIdleSaveLeavesTheHeroWhereTheFilesHaveHim) {
    const auto saveAt = [](float x, bool savePlayerPosition) {
        Game().playerPositionX = x;
        Saves().Save(savePlayerPosition);
        return Saves().GetPlayerPos().x;
    };
    // There is no file yet that could hold a position, so 0 is written instead of 1.
    EXPECT_EQ(saveAt(1, false), 0);
    EXPECT_EQ(saveAt(2, true), 2);
    Saves().Copy();
    EXPECT_EQ(saveAt(3, true), 3);
    // The save is written, but with the 3 that the file already had.
    EXPECT_EQ(saveAt(4, false), 3);
    Put(file, "damaged");
    // The damaged file gives no position, so the 2 in the backup is used.
    EXPECT_EQ(saveAt(5, false), 2);
}

TEST_F(SaveFileTest, TheLeaveTimeIsUnixTimeInEveryZoneUnlessTheClockIsInDoubt) {
    const int now = static_cast<int>(unixTime);
    // TZ counts against the usual sign: "CST-8" is eight hours ahead of UTC and "EST5" five
    // behind.
    for (const char* zone : {"CST-8", "UTC0", "EST5", "JST-9"}) {
        const TimeZone local(zone);
        // A server time up to the clock's own gives the clock's time. One second ahead of it, or
        // 0, puts the clock in doubt, and the leave time is 0.
        for (const auto& [serverTime, expected] : {std::pair{now - 60, now}, {now, now}, {now + 1, 0}, {0, 0}}) {
            Game().SetTime(serverTime);
            EXPECT_EQ(Saves().GetSave(true).leaveTime, expected) << zone << " " << serverTime - now;
        }
    }
}

TEST_F(SaveFileTest, AFullDiskLeavesBothFilesWhole) {
    SaveWith(1);
    Saves().Copy();
    SaveWith(2);
    const Save downloaded = JsonSaveToSave(everyField);
    const std::pair<fs::path, std::function<bool()>> attempts[] = {
        {file, [] { return SaveWith(3); }},
        {backup, [] { return Saves().Copy(), false; }},
        {backup, [&] { return Saves().CloudToLocalSave(downloaded); }},
    };
    for (const auto& [full, attempt] : attempts) {
        // Each write to /dev/full fails for lack of space. The link is made anew each time, though
        // the last two rounds use the same name: create_symlink throws if it exists, so a failed
        // write must have removed it.
        fs::create_symlink("/dev/full", full.string() + ".tmp");
        log.lines.clear();
        EXPECT_FALSE(attempt());
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("No space left")));
        EXPECT_EQ(MoneyIn(file), 2);
        EXPECT_EQ(MoneyIn(backup), 1);
    }

    fs::create_symlink("/dev/full", file.string() + ".tmp");
    // The backup can be written this time, and only the write of the save itself fails.
    EXPECT_FALSE(Saves().CloudToLocalSave(downloaded));
    EXPECT_EQ(MoneyIn(file), 2);
    EXPECT_TRUE(SaveWith(4));
}

TEST_F(SaveFileTest, ADownloadedSavePushesTheOldOneIntoTheBackup) {
    SaveWith(1);
    EXPECT_TRUE(Saves().CloudToLocalSave(JsonSaveToSave(everyField)));
    EXPECT_EQ(Files::Read(file), Json::parse(everyField).dump());
    EXPECT_EQ(MoneyIn(backup), 1);

    // A damaged save is not pushed into the backup, which would cost the last good one: it still
    // holds 1.
    Put(file, "damaged");
    EXPECT_TRUE(Saves().CloudToLocalSave(JsonSaveToSave(everyField)));
    EXPECT_EQ(MoneyIn(backup), 1);
}

TEST_F(SaveFileTest, AStateThatWouldNotLoadAgainIsNotWritten) {
    SaveWith(1);
    Game().shopRefreshTime = std::nanf("");
    EXPECT_FALSE(SaveWith(2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("/shopRefreshTime")));
    EXPECT_EQ(MoneyIn(file), 1);
}

TEST_F(SaveFileTest, WhatIsNoProperFileFallsBackToTheBackup) {
    SaveWith(1);
    Saves().Copy();
    // A folder, a pipe that nobody writes to, a device without an end, a link to nothing and a
    // file of 64 GiB (1 << 36 bytes). A plain read of the pipe would block, and one of the device
    // would not finish.
    const std::function<void()> damages[] = {
        [&] { fs::create_directory(file); },
        [&] { mkfifo(file.c_str(), 0600); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_symlink("nowhere", file); },
        [&] { Put(file, ""), fs::resize_file(file, std::uintmax_t{1} << 36); },
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        fs::remove(file);
        damages[i]();
        // Copy must not put the damaged file into the backup, or the load below would find nothing
        // to fall back to.
        Saves().Copy();
        EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 1);
        EXPECT_EQ(MoneyIn(file), 1);
        // symlink_status looks at the link itself; following the link to nowhere would report that
        // nothing exists. The number goes up with each file kept, from 1 to 5.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dataFolder / fmt::format("PAVKO.kx.unreadable-{}", i + 1)))) << i;
    }
}

TEST_F(SaveFileTest, ASaveThatDoesNotReadIsKeptAndTheBackupTakesItsPlace) {
    SaveWith(1);
    Saves().Copy();
    SaveWith(2);
    const std::string whole = Files::Read(file).value();
    Put(file, whole.substr(0, whole.size() / 2));

    // A value that neither file holds, so the 1 below must come from the load.
    Game().jinqian = 9;
    EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 1);
    EXPECT_EQ(Game().jinqian, 1);
    EXPECT_THAT(heard.Take(), ElementsAre(HasSubstr("dialog: 存档无法读取，\n已从备份恢复")));
    EXPECT_EQ(Files::Read(dataFolder / "PAVKO.kx.unreadable-1"), whole.substr(0, whole.size() / 2));
    EXPECT_EQ(MoneyIn(file), 1);

    // Ended before the next save, the game still finds what it played, and says nothing more.
    Restart();
    EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 1);
    EXPECT_THAT(heard.Take(), IsEmpty());
    EXPECT_TRUE(SaveWith(3));
    Restart();
    EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 3);
    EXPECT_THAT(heard.Take(), IsEmpty());
    EXPECT_EQ(Files::Read(dataFolder / "PAVKO.kx.unreadable-1"), whole.substr(0, whole.size() / 2));
    // Ordinary saves do not touch the backup, so it still has the value from Copy.
    EXPECT_EQ(MoneyIn(backup), 1);
}

TEST_F(SaveFileTest, ASaveThatDoesNotReadStaysInPlaceUntilTheBackupHasTakenItsPlace) {
    SaveWith(1);
    Saves().Copy();
    SaveWith(2);
    const std::string whole = Files::Read(file).value();
    Put(file, whole.substr(0, whole.size() / 2));

    // The backup cannot be written in its place: the save that did not read is still there, so the next start comes
    // back from the backup again instead of beginning a new game.
    const fs::path blocked = file.string() + ".tmp";
    fs::create_directory(blocked);
    EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 1);
    EXPECT_EQ(Files::Read(file), whole.substr(0, whole.size() / 2));
    // Drops the message of this load.
    heard.Take();

    fs::remove(blocked);
    Restart();
    EXPECT_EQ(Saves().Load().value().resourceSaveData.jinqian, 1);
    EXPECT_EQ(MoneyIn(file), 1);
    EXPECT_EQ(MoneyIn(backup), 1);
}

TEST_F(SaveFileTest, ThePlayerHearsOnceThatSavesFailUntilOneGoesThroughAgain) {
    EXPECT_TRUE(SaveWith(1));
    // A folder where the new text would be written first: no write can go through.
    const fs::path blocked = file.string() + ".tmp";
    fs::create_directory(blocked);
    EXPECT_FALSE(SaveWith(2));
    // The second failure in a row adds no second dialog.
    EXPECT_FALSE(SaveWith(3));
    EXPECT_THAT(heard.Take(), ElementsAre(HasSubstr("dialog: 无法存档")));
    EXPECT_EQ(MoneyIn(file), 1);

    fs::remove(blocked);
    // A save that goes through is not announced, but it ends the run of failures, so the next
    // failure is told again.
    EXPECT_TRUE(SaveWith(4));
    EXPECT_THAT(heard.Take(), IsEmpty());
    fs::create_directory(blocked);
    EXPECT_FALSE(SaveWith(5));
    EXPECT_THAT(heard.Take(), ElementsAre(HasSubstr("dialog: 无法存档")));
    EXPECT_EQ(MoneyIn(file), 4);
}

TEST_F(SaveFileTest, ASaveWrittenBesideTheGameIsTheSameAndItsFailureIsToldAsOnce) {
    Game().jinqian = 7;
    const auto ticket = Saves().SaveInBackground(true);
    Saves().FinishWriting();
    // The outcome can be read once FinishWriting has returned.
    ASSERT_EQ(*ticket, FileWriter::Outcome::Written);
    const std::string written = Files::Read(file).value();
    ASSERT_TRUE(Saves().Save(true));
    EXPECT_EQ(Files::Read(file), written);

    const fs::path blocked = file.string() + ".tmp";
    fs::create_directory(blocked);
    for (int i = 0; i < 2; ++i) {
        // Both rounds have new money to write, 8 and then 9, and both fail, so the file keeps 7.
        Game().jinqian = 8 + i;
        const auto failed = Saves().SaveInBackground(true);
        Saves().FinishWriting();
        // Failures in the background share the once-only rule with Save: two reports, one dialog.
        Saves().Report(*failed);
    }
    EXPECT_THAT(heard.Take(), ElementsAre(HasSubstr("dialog: 无法存档")));
    EXPECT_EQ(MoneyIn(file), 7);
}

TEST_F(SaveFileTest, TwoUnreadableFilesAreKeptAndThePlayerIsTold) {
    // The second round shows that files kept earlier are not overwritten: its own get the number
    // 2.
    for (const std::string round : {"1", "2"}) {
        Put(file, "save " + round);
        Put(backup, "backup " + round);
        const Save before = Saves().GetSave(true);
        EXPECT_THAT(Saves().GetPlayerPos(), IsNear(0, 0));
        EXPECT_FALSE(Saves().Load());
        // A failed load leaves the running game as it was.
        EXPECT_TRUE(Saves().GetSave(true) == before);
        EXPECT_THAT(heard.Take(), ElementsAre(HasSubstr("dialog: 存档和备份都无法读取")));
        EXPECT_FALSE(Saves().HasSave());

        Games::BeginNew();
        // Puts readable files back in both places before the next round damages them.
        EXPECT_TRUE(SaveWith(7));
        Saves().Copy();
    }
    for (const std::string round : {"1", "2"}) {
        EXPECT_EQ(Files::Read(dataFolder / ("PAVKO.kx.unreadable-" + round)), "save " + round);
        EXPECT_EQ(Files::Read(dataFolder / ("PAVKO.dist.kx.unreadable-" + round)), "backup " + round);
    }
}

TEST_F(SaveFileTest, AFileThatCouldNotBeRenamedThenIsKeptBeforeItIsReplaced) {
    Put(file, "precious");
    // Root may write anywhere, so the load runs as nobody.
    constexpr uid_t nobody = 65534;
    const uid_t user = geteuid();
    // Without the right to write in the folder, the unreadable file cannot be renamed.
    fs::permissions(dataFolder.Path(), fs::perms{0555});
    // Only the effective user changes. The real one is still root, which is what allows the way
    // back below.
    if (user == 0 && seteuid(nobody) != 0) GTEST_SKIP() << "root cannot step down here";
    EXPECT_FALSE(Saves().Load());
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(dataFolder.Path(), fs::perms{0700});
    ASSERT_EQ(Files::Read(file), "precious");

    // The folder can be written again, so the save first moves the unreadable file aside and then
    // takes its place.
    EXPECT_TRUE(SaveWith(7));
    EXPECT_EQ(Files::Read(dataFolder / "PAVKO.kx.unreadable-1"), "precious");
}

}  // namespace
}  // namespace kelvarin
