/*
 * Damages the save files in many ways and checks that the game always ends up with a state it can
 * play on with. One test kills a saving process at random moments and inspects what is left on
 * disk. The others feed cut, bit-flipped or hostile texts to Survives, which loads each beside a
 * good backup, checks that a refused text never replaces that backup, and exercises the rules on
 * whatever was accepted.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/cities/CityManager.h"
#include "data/player/CaijiManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/PassiveManager.h"
#include "save/SaveTest.h"

namespace kelvarin {
namespace {

class SaveTortureTest : public SaveTest {
protected:
    /// Loads `text` as the save file beside a good backup. Says whether it was taken; if it was, it has to be playable.
    bool Survives(std::string_view text) {
        // Made once per test, on the first call, from the new game that the fixture starts. Later
        // calls reuse it, since by then the live state comes from an earlier text.
        if (_goodBackup.empty()) {
            Saves().Save(true);
            _goodBackup = Files::Read(file).value();
        }
        // Both files are put back each time, because the previous call may have copied over the
        // backup and saved over the file.
        Put(backup, _goodBackup);
        Put(file, text);
        // The log gathers lines across calls, and an empty log is what shows below that the load
        // did not fall back.
        log.lines.clear();

        // A refused text yields the backup's state, so a difference from it means that the text
        // was taken. This needs a text that does not describe the same state as the backup.
        const bool isTaken = Saves().Load().value() != JsonSaveToSave(_goodBackup);
        EXPECT_EQ(isTaken, log.lines.empty());
        // Copy may pass the save file on to the backup only if it was taken; after a refusal the
        // backup must keep its bytes.
        Saves().Copy();
        EXPECT_EQ(Files::Read(backup), isTaken ? text : _goodBackup);
        if (isTaken) PlayOn();
        return isTaken;
    }

    // The fixed seed gives the same bit flips in every run, so a failing place can be reproduced.
    std::mt19937 random{7};

private:
    /// Asks the rules all that the screens would ask about the live state, and changes it as they would.
    static void PlayOn() {
        // Most results are thrown away: the point is that no call throws or crashes on values that
        // the load let through.
        GameManager& game = Game();
        for (const Role* role : game.AllHeroes()) {
            Roles().GetRoleAttr(*role);
            Roles().BattleRoleId(*role);
            Roles().GetAddBuffPassive(*role, Roles().GetAllSkills(*role));
            Roles().RoleAddPoint(*role, AttrType::力量);
            Roles().RoleResourceConsume(role->roleId);
            game.AddArmyExperience(role->roleId, 500);
        }
        // The piece is dereferenced unchecked, which relies on the load having dropped or refused
        // entries without one.
        for (const ItemCollection& entry : game.GetEquipList(true))
            for (const Passive& passive : Items().EffectivePassives(*Items().GetEquipItem(entry.equipId)))
                Passives().PassiveText(passive, 20);
        for (const ItemCollection& entry : game.items) game.AddResource(ResourceType::金钱, Items().GetJinqian(entry));
        for (const ShopItem& good : game.shopItems) Items().ShopItemLevel(good);
        for (const int achieveId : KeysOf(game.achieves)) Achieves().AchieveText(achieveId);
        game.GetExistingRenkou();
        game.TransferItems();
        game.AddPlayerExperience(22, 500);
        game.Transfer(22);
        game.GetResource(Caiji().GetCaijiResource());
        game.RefreshShopItems();
        game.AddItem(5, 1);
        Cities().GetZhaomuRoleIds();
        // The changed state must still be one that can be saved.
        EXPECT_TRUE(Saves().Save(true));
    }

    std::string _goodBackup;
};

TEST_F(SaveTortureTest, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    Put(file, everyField);
    Saves().Load();
    const auto start = std::chrono::steady_clock::now();
    // Sets the money to 0, which matches the counter's start, and times one save with one copy as
    // the unit for the random waits.
    SaveWith(0);
    Saves().Copy();
    const auto oneRound = std::chrono::steady_clock::now() - start;

    // The money of the last save that was reported as written.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // The mapping is shared, so the parent sees what the child stored even after the child is
    // killed. Ordinary memory would be separate after the fork.
    std::atomic<int>& written = *new (shared) std::atomic<int>(0);
    const auto saveForEver = [&] {
        for (int money = written + 1;; ++money) {
            // An exit of its own is not a death by signal, so the parent's check of the status
            // reports a save that failed.
            if (!SaveWith(money)) std::_Exit(1);
            // Stored only after the save has returned, so a kill in between leaves the disk one
            // ahead of the counter.
            written = money;
            // Rotates through the ways of writing: money 4 is also copied to the backup, 5 also
            // goes through CloudToLocalSave, and 6 is only saved.
            if (money % 3 == 1) Saves().Copy();
            if (money % 3 == 2) Saves().CloudToLocalSave(Saves().GetSave(true));
        }
    };

    Save expected = Saves().GetSave(true);
    int killsInAWrite = 0;
    // However slow the machine, it goes on until enough of the kills have hit a write.
    for (int kills = 0; kills < 300 || killsInAWrite < 10; ++kills) {
        ASSERT_LT(kills, 5000) << "no write goes through a temporary file";
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveForEver();
        std::this_thread::sleep_for(oneRound * std::uniform_real_distribution(0.0, 4.0)(random));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // A leftover temporary file shows that the kill struck during a write. Removing it keeps
        // it from being counted again in the next round.
        killsInAWrite +=
            std::filesystem::remove(file.string() + ".tmp") || std::filesystem::remove(backup.string() + ".tmp");

        const Save found = Saves().Load().value();
        ASSERT_THAT(log.lines, IsEmpty()) << "the load fell back to the backup";
        ASSERT_THAT(found.resourceSaveData.jinqian, testing::AnyOf(written.load(), written + 1));
        // The next child goes on from what is really on disk. If the counter says 41 and the file
        // holds 42, it starts with 43.
        written = expected.resourceSaveData.jinqian = found.resourceSaveData.jinqian;
        ASSERT_TRUE(found == expected);
        // The backup may lag behind but never lead, and MoneyIn has to decode it, so a torn backup
        // fails here as well.
        ASSERT_LE(MoneyIn(backup), written);
    }
    RecordProperty("killsInAWrite", killsInAWrite);
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(SaveTortureTest, ASaveThatIsCutShortNeverCostsTheBackup) {
    const std::string text = Json::parse(everyField).dump();
    for (size_t length = 0; length < text.size(); length += 5) ASSERT_FALSE(Survives(text.substr(0, length))) << length;
    // The steps of 5 can miss this length, at which only the closing brace is lacking.
    EXPECT_FALSE(Survives(text.substr(0, text.size() - 1)));
    EXPECT_TRUE(Survives(text));
}

TEST_F(SaveTortureTest, ASaveWithAFlippedBitIsRefusedOrPlayable) {
    const std::string text = Json::parse(everyField).dump();
    for (size_t place = 0; place < text.size() && !HasFailure(); ++place) {
        std::string flipped = text;
        // Flips one of the eight bits. Flipping bit 3 turns the digit 1 (0x31) into 9 (0x39),
        // which is still valid JSON, so either outcome is allowed.
        flipped[place] = static_cast<char>(flipped[place] ^ (1 << random() % 8));
        SCOPED_TRACE(place);
        Survives(flipped);
    }
}

TEST_F(SaveTortureTest, ASaveWithAHostileValueAnywhereIsRefusedOrPlayable) {
    const Json sound = Json::parse(everyField);
    // Limits, wrong types and near misses. 10003 is the id of a piece in this save, so in another
    // id's place it can make a duplicate.
    const Json values[] = {INT32_MAX,     INT32_MIN,     0, -1, 19, 10003, 3e38, nullptr, "../x",
                           Json::array(), Json::object()};
    // Flattening gives one entry per leaf, keyed by its JSON pointer. It is kept in a variable
    // because items() only refers to it.
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        for (const Json& value : values) {
            Json hostile = sound;
            hostile[Json::json_pointer(leaf.key())] = value;
            SCOPED_TRACE(leaf.key() + " = " + value.dump());
            Survives(hostile.dump());
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace kelvarin
