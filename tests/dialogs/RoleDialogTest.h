#pragma once

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"
#include "dialogs/DialogManager.h"
#include "engine/core/System.h"
#include "world/WorldTest.h"

namespace kelvarin {

/// Keeps what the city log and the role dialog were told.
class Overheard : public Component {
public:
    std::vector<std::string> cityLog;
    int refreshes = 0;

    void Listen() {
        Events().AddListener(EventText::CityLog, {this, &Overheard::Log});
        Events().AddListener(EventText::RefreshRoleInfo, {this, &Overheard::Refreshed});
    }
    void Log(std::string_view line) { cityLog.emplace_back(line); }
    void Refreshed() { ++refreshes; }
};

/// A new game over the test tables, with the role dialog and its panels at hand. The type and help pictures that the
/// game does not ship yet are stood in for by plain squares.
class RoleDialogTest : public WorldTest {
protected:
    RoleDialogTest() {
        const auto shipped = System::ExecutableFolder() / "assets/Textures/UI";
        const auto target = assetFolder.Path() / "Textures/UI";
        std::filesystem::create_directories(target);
        for (const auto& picture : std::filesystem::directory_iterator(TEST_PICTURES))
            if (!std::filesystem::exists(shipped / picture.path().filename()))
                std::filesystem::copy_file(picture.path(), target / picture.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        Begin();
        // Some tests reach levels beyond the test tables' short curve, which the autosave would refuse to write.
        Game().isPlaying = false;
        heard = &Make("<Node/>").AddComponent<Overheard>();
        heard->Listen();
    }

    static constexpr std::string_view dialog = "PromptLayer/RoleDialog/";

    static std::string Path(std::string_view part) { return fmt::format("{}{}", dialog, part); }
    static Node* Part(std::string_view part) { return Drive::Find(Path(part)); }
    static bool Shown(std::string_view part) {
        Node* node = Part(part);
        return node && node->IsActiveInHierarchy();
    }
    static std::string Read(std::string_view part) { return Reads(Path(part)); }
    static void Tap(std::string_view part) { Drive::Tap(Path(part)); }
    /// A tap on the dimmed screen beside a card, at the top of the screen.
    static void Close(std::string_view card) {
        Node& backdrop = Drive::Visible(fmt::format("PromptLayer/{}/Image", card));
        const Rect bounds = backdrop.ScreenBounds();
        const Vec2 corner{bounds.Center().x, bounds.min.y + 20};
        Drive::Press(corner);
        Drive::Release(corner);
    }

    /// The visible skill icons, with the equipment mark of each.
    static std::vector<bool> SkillMarks() {
        std::vector<bool> marks;
        for (const auto& icon : Part("Content/Right/Skill/SkillContent")->Children())
            if (icon->IsActive()) marks.push_back(icon->At("Icon").IsActive());
        return marks;
    }

    /// A recruited hero of that kind, at that level.
    static Role& Hero(int roleId, int level) {
        Game().AddRole(Roles().DataToRole(roleId));
        Game().SetArmyLevel(roleId, level);
        return *Game().GetRole(roleId);
    }

    static int Wear(ItemLevel level, int itemId) {
        return Items().AddEquipItem(Items().CreateEquipItem(itemId, level));
    }

    Overheard* heard = nullptr;
};

}  // namespace kelvarin
