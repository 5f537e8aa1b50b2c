#pragma once

#include "dialogs/ItemsTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace kelvarin {

/// A new game with an empty inventory in a city that has the smithy, and ways to work the forge there by touch.
class ForgeTest : public ItemsTest {
protected:
    ForgeTest() {
        Game().AddBuilt(13);  // the smithy
        EnterCity(9);
    }

    static constexpr std::string_view forge = "WindowLayer/City/Window/DuanzaoWindow/";
    static constexpr std::string_view pickerGrid = "ItemWindow/Content/ScrollView/Viewport/Content";

    static std::string Part(std::string_view path) { return fmt::format("{}{}", forge, path); }
    static std::string Panel(std::string_view panel, std::string_view path = {}) {
        return path.empty() ? Part(fmt::format("Content/{}", panel)) : Part(fmt::format("Content/{}/{}", panel, path));
    }
    static bool Visible(const std::string& path) {
        const Node* node = Drive::Find(path);
        return node && node->IsActiveInHierarchy();
    }
    /// The text of a node as the code wrote it, markup and all.
    static const std::string& Raw(const std::string& path) {
        return Drive::Find(path)->GetComponent<Text>()->GetText();
    }

    static void OpenForge() { Drive::Tap("WindowLayer/City/Content/ScrollView/Viewport/Content/锻造/Button"); }
    static void Tab(std::string_view button) { Drive::Tap(Part(fmt::format("Content/Nav/{}", button))); }
    static std::string Title() { return Reads(Part("Content/Title")); }

    /// Takes the entry of visible cell i of the open picker, through its detail.
    static void PickCell(int i) {
        Drive::Tap(Part(fmt::format("{}/[{}]", pickerGrid, i)));
        const bool piece = Visible("PromptLayer/ItemDialog/EquipContent");
        Drive::Tap(fmt::format("PromptLayer/ItemDialog/{}/SelectBtn", piece ? "EquipContent" : "ItemContent"));
    }
    /// Opens the panel's picker and takes cell i.
    static void Choose(std::string_view panel, int i) {
        Drive::Tap(Panel(panel, "SelectBtn"));
        PickCell(i);
    }
    static int PickerCells() {
        int shown = 0;
        for (const auto& cell : Drive::Find(Part(pickerGrid))->Children()) shown += cell->IsActive() ? 1 : 0;
        return shown;
    }

    /// What the prompt box or the message dialog says, which is then closed; empty when neither shows.
    static std::string Told() {
        if (Visible("PromptLayer/Dialog")) {
            std::string said = Reads("PromptLayer/Dialog/Content/Text");
            Drive::Tap("PromptLayer/Dialog/Content/Btn");
            return said;
        }
        if (Visible("PromptLayer/Show")) {
            std::string said = Reads("PromptLayer/Show/Content/Text");
            Drive::Tap("PromptLayer/Show/Content");
            return said;
        }
        return "";
    }
    /// Taps a button of a panel and says what the player was told.
    static std::string Press(std::string_view panel, std::string_view button = "Btn") {
        Drive::Tap(Panel(panel, button));
        return Told();
    }
    /// Two clicks that both reach a button within one frame, as when nothing that the first one opens catches the
    /// second.
    static void ClickTwice(const std::string& path) {
        const Button& button = Drive::Visible(path).Get<Button>();
        button.onClick.Emit();
        button.onClick.Emit();
        Drive::Step();
    }
    /// The panels of the forge that show.
    static std::string PanelsShown() {
        std::vector<std::string_view> shown;
        for (const std::string_view panel : {"Qianghua", "Dakong", "Xiangqian", "Hecheng", "Zaichu"})
            if (Visible(Panel(panel))) shown.push_back(panel);
        return fmt::format("{}", fmt::join(shown, " "));
    }
    static int Level(int equipId) { return Items().GetEquipItem(equipId)->qianghuaLevel; }
    static int Sockets(int equipId) { return static_cast<int>(Items().GetEquipItem(equipId)->slotDatas.size()); }
};

}  // namespace kelvarin
