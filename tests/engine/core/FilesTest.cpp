/*
 * Checks whole-file reading and atomic writing against a temporary folder, including a failed
 * write, which must leave the old content.
 */
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

TEST(Files, WritingMakesTheFolderAndReplacesTheWholeFile) {
    const TempFolder folder;
    const auto file = folder / "存档/save";
    EXPECT_FALSE(Files::Read(file));

    ASSERT_TRUE(Files::WriteAtomically(file, "a rather long first content"));
    // The length is given because a plain literal would end at the zero byte. The shorter text
    // also shows that nothing of the first remains.
    const std::string second("a\0b", 3);
    ASSERT_TRUE(Files::WriteAtomically(file, second));

    EXPECT_EQ(Files::Read(file), second);
    EXPECT_FALSE(std::filesystem::exists(folder / "存档/save.tmp"));
}

TEST(Files, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    const LogWatch log;
    const TempFolder folder;
    ASSERT_TRUE(Files::WriteAtomically(folder / "save", "old"));
    // The temporary file now leads to a device that is always full, so writing fails before "save"
    // is replaced.
    std::filesystem::create_symlink("/dev/full", folder / "save.tmp");

    EXPECT_FALSE(Files::WriteAtomically(folder / "save", "new"));

    EXPECT_EQ(Files::Read(folder / "save"), "old");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("No space left")));
}

TEST(Files, AFolderDoesNotReadAsAFile) {
    const TempFolder folder;
    EXPECT_FALSE(Files::Read(folder.Path()));
}

}  // namespace
}  // namespace kelvarin
