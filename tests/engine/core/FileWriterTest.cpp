#include "engine/core/FileWriter.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using Outcome = FileWriter::Outcome;

TEST(FileWriterTest, TheLastTextGivenForAFileIsTheOneItKeeps) {
    const TempFolder folder;
    const auto file = folder / "save";
    FileWriter writer;
    // Many queued at once: those not yet begun when a newer one comes are dropped, and the newest is written.
    std::vector<std::shared_ptr<const FileWriter::Ticket>> tickets;
    tickets.reserve(50);
    for (int i = 0; i < 50; ++i) tickets.push_back(writer.Write(file, fmt::format("text {}", i)));
    writer.Finish();
    EXPECT_EQ(Files::Read(file), "text 49");
    EXPECT_EQ(*tickets.back(), Outcome::Written);
    for (const auto& ticket : tickets) EXPECT_NE(*ticket, Outcome::Pending);

    // One written now wins over one queued just before it, whether or not that one was already begun.
    for (int round = 0; round < 20; ++round) {
        const auto queued = writer.Write(file, "queued");
        ASSERT_TRUE(writer.WriteNow(file, "now"));
        writer.Finish();
        EXPECT_EQ(Files::Read(file), "now");
        EXPECT_THAT(queued->load(), testing::AnyOf(Outcome::Written, Outcome::Dropped));
    }
}

TEST(FileWriterTest, AWriteThatFailsSaysSoAndLeavesTheFileWhole) {
    const LogWatch log;
    const TempFolder folder;
    const auto file = folder / "save";
    FileWriter writer;
    ASSERT_TRUE(writer.WriteNow(file, "old"));
    std::filesystem::create_symlink("/dev/full", folder / "save.tmp");

    const auto ticket = writer.Write(file, "new");
    writer.Finish();
    EXPECT_EQ(*ticket, Outcome::Failed);
    EXPECT_EQ(Files::Read(file), "old");
}

TEST(FileWriterTest, WhatIsQueuedIsWrittenBeforeTheWriterGoes) {
    const TempFolder folder;
    {
        FileWriter writer;
        for (int i = 0; i < 5; ++i) writer.Write(folder / fmt::format("file{}", i), "content");
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Files::Read(folder / fmt::format("file{}", i)), "content");
}

}  // namespace
}  // namespace kelvarin
