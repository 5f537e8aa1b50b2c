#include "data/roles/RoleManager.h"
#include "engine/core/System.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Animation.h"
#include "engine/world/Camera.h"
#include "support/EngineTest.h"
#include "support/Games.h"

namespace kelvarin {
namespace {

/// Every role's model as the battle draws it, for the eye: pages of sheets/Models-N.png beside the executable, each
/// role in a row of four cells (Idle, Move, the hit frame of Atk, the acting frame of Skill) with its name below. The
/// Idle cell marks the anchors: Header yellow, Blood red, Bow blue, Body green.
class ModelSheet : public EngineTest {
protected:
    static constexpr int perRow = 2;
    static constexpr int rows = 9;
    static constexpr float cellWidth = 9.0f / (4 * perRow);
    static constexpr float rowHeight = 1.7f;
    static constexpr float top = 7.4f;
    static constexpr float pixelsPerUnit = 120;

    ModelSheet() {
        Games::StartRules();
        Make(R"(<Camera orthographicSize="8" background="#F6E7C6"/>)");
    }

    /// What one page shows: the figures in the world, their names and marks on the canvas.
    Node* figures = nullptr;
    Node* labels = nullptr;

    /// The feet of one cell, in world units with the camera at the centre.
    static Vec2 Feet(int row, int column) {
        return {-4.5f + (static_cast<float>(column) + 0.5f) * cellWidth,
                top - (static_cast<float>(row) + 1) * rowHeight + 0.35f};
    }

    static Vec2 Pixels(Vec2 world) { return {(world.x + 4.5f) * pixelsPerUnit, (8 - world.y) * pixelsPerUnit}; }

    /// Stops the model's clip at a frame, or at a share of a looping clip.
    static void Pose(Node& unit, std::string_view clip, float frame) {
        auto& animation = unit.Get<Animation>("Model");
        animation.Play(clip);
        AnimationState& state = animation.State(clip);
        const float frames = state.clip->length * state.clip->frameRate;
        state.normalizedTime = frame < 0 ? -frame : frame / frames;
        state.speed = 0;
        animation.Animate();
    }

    void Label(Vec2 pixels, float width, std::string_view text, int fontSize) {
        MakeUnder(*labels,
                  fmt::format(
                      R"(<Text left="{}" top="{}" width="{}" height="{}" fontSize="{}" textAlign="center" text="{}"/>)",
                      pixels.x, pixels.y, width, fontSize + 8, fontSize, text));
    }

    void Mark(Node& unit, std::string_view anchor, std::string_view colour) {
        const Vec2 at = Pixels(unit.At(fmt::format("Point/{}", anchor)).WorldPosition());
        MakeUnder(*labels, fmt::format(R"(<Image left="{}" top="{}" width="8" height="8" color="{}"/>)", at.x - 4,
                                       at.y - 4, colour));
    }

    void DrawRole(const RoleData& role, int row, int group) {
        const struct {
            std::string_view clip;
            float frame;
        } cells[] = {{"Idle", -0.5f},
                     {"Move", -0.0f},
                     {"Atk", static_cast<float>(role.damageFrame)},
                     {"Skill", static_cast<float>(role.skillFrame)}};
        for (int cell = 0; cell < 4; ++cell) {
            Node& unit = Roles().LoadRolePrefab(role.roleId).Instantiate(*figures);
            unit.position = Feet(row, group * 4 + cell);
            Pose(unit, cells[cell].clip, cells[cell].frame);
            if (cell == 0)
                for (const auto& [anchor, colour] :
                     {std::pair{"Header", "#F2C200"}, {"Blood", "#D8453B"}, {"Bow", "#4C8FDB"}, {"Body", "#3FA34D"}})
                    Mark(unit, anchor, colour);
        }
        const Vec2 feet = Pixels(Feet(row, group * 4));
        Label({feet.x - cellWidth * pixelsPerUnit / 2, feet.y + 6}, 4 * cellWidth * pixelsPerUnit,
              fmt::format("{} {}", role.roleId, role.roleName), 26);
    }
};

TEST_F(ModelSheet, DrawsEveryRoleInItsFourClips) {
    std::vector<const RoleData*> roles;
    for (const auto& [key, role] : Roles().roleDatas) roles.push_back(&role);
    std::ranges::sort(roles, {}, &RoleData::roleId);
    ASSERT_FALSE(roles.empty());

    const auto folder = System::ExecutableFolder() / "sheets";
    std::filesystem::create_directories(folder);
    constexpr size_t perPage = size_t{rows} * perRow;
    for (size_t first = 0, page = 1; first < roles.size(); first += perPage, ++page) {
        figures = &Make("<Node/>");
        labels = &MakeUi(R"(<Node left="0" top="0" width="1080" height="1920"/>)");
        for (size_t i = first; i < std::min(roles.size(), first + perPage); ++i)
            DrawRole(*roles[i], static_cast<int>((i - first) / perRow), static_cast<int>((i - first) % perRow));
        for (int group = 0; group < perRow; ++group)
            Label({static_cast<float>(group) * 540, 12}, 540, "Idle · Move · Atk · Skill", 28);
        Canvas::UpdateLayout();

        Display display = Display::Offscreen({1080, 1920});
        Renderer renderer(display);
        renderer.Capture().SavePng(folder / fmt::format("Models-{}.png", page));
        figures->Destroy();
        labels->Destroy();
    }
}

}  // namespace
}  // namespace kelvarin
