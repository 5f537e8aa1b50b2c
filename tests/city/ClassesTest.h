#pragma once

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "world/WorldTest.h"

namespace kelvarin {

/// A new game standing in city 9, which shows every entry, with the class change and the rebirth built.
class ClassesTest : public WorldTest {
protected:
    ClassesTest() {
        Begin();
        Game().AddBuilt(3);   // 酒馆: class change
        Game().AddBuilt(11);  // 转生殿: rebirth
        EnterCity(9);
    }

    static constexpr std::string_view entries = "WindowLayer/City/Content/ScrollView/Viewport/Content/";

    static void Open(std::string_view entry) { Drive::Tap(fmt::format("{}{}/Button", entries, entry)); }

    /// The text at a path as it is written, markup and all.
    static std::string Raw(std::string_view path) { return Drive::Visible(path).Get<Text>().GetText(); }

    static void Yes() { Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes"); }
    static void CloseDialog() { Drive::Tap("PromptLayer/Dialog/Content/Btn"); }
    /// A quick second tap may have closed it already.
    static void CloseDialogIfOpen() {
        if (Drive::Find("PromptLayer/Dialog")->IsActive()) CloseDialog();
    }

    /// Two taps on one spot, fed within the same frame, as a quick finger gives them. The second lands on whatever the
    /// first one brought up.
    static void DoubleTap(std::string_view path) {
        const Vec2 point = Drive::Reach(Drive::Visible(path));
        using enum Input::Finger::Action;
        for (const auto action : {Down, Up, Down, Up}) Input::Get().Feed(Input::Finger{action, point});
        Drive::Step(4);
    }

    static int VisibleChildren(std::string_view path) {
        const auto& children = Drive::Visible(path).Children();
        return static_cast<int>(std::ranges::count_if(children, [](const auto& child) { return child->IsActive(); }));
    }
};

}  // namespace kelvarin
