/*
 * Exercises the UI manager and its controllers with one small shop template, written as an asset
 * before each test. Windows are opened through OpenShop, then checked by node path, by whether a
 * Ref still holds, or by what the log says. Input goes through Drive, so listeners are reached as
 * by a real tap or drag.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIMgr.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

class ShopCtrl : public UICtrl {};
class Shop_UICtrl : public UICtrl {};

class WindowsTest : public GameTest {
protected:
    WindowsTest() {
        ComponentRegistry::Get().Register<ShopCtrl, Shop_UICtrl>();
        // The Modal puts its children under a Content node, which is why the tests address
        // Content/Btn and Content/Pad.
        WriteAsset("UI/Shop.xml", R"(<Modal component="ShopCtrl">
            <Button name="Btn" label="买"/><Image name="Pad" component="EventTrigger" height="400"/></Modal>)");
    }
    ShopCtrl& OpenShop(CanvasLayer layer = CanvasLayer::Window) {
        return windows.ShowUIWindow<ShopCtrl>("UI/Shop", layer);
    }

    UIMgr& windows = UIMgr::Instance();
};

TEST_F(WindowsTest, AWindowGoesToItsLayerAndASceneEntryClearsOnlyTwoOfThem) {
    // Empty and Game share the GameLayer, so the five cases cover four layers, of which GameLayer
    // and WindowLayer are cleared.
    const struct {
        CanvasLayer layer;
        std::string_view path;
        bool lasts;
    } cases[] = {
        {CanvasLayer::Empty, "Canvas/GameLayer/Shop", false},
        {CanvasLayer::Game, "Canvas/GameLayer/Shop", false},
        {CanvasLayer::JoyStick, "Canvas/JoyStickLayer/Shop", true},
        {CanvasLayer::Window, "Canvas/WindowLayer/Shop", false},
        {CanvasLayer::Prompt, "Canvas/PromptLayer/Shop", true},
    };
    for (const auto& c : cases) {
        // A Ref can be asked afterwards whether the window was destroyed; the plain reference
        // would dangle.
        const Ref<ShopCtrl> shop = &OpenShop(c.layer);
        EXPECT_EQ(shop->GetNode().Path(), c.path);
        windows.ClearAllUIWindow();
        EXPECT_EQ(static_cast<bool>(shop), c.lasts) << c.path;
    }
}

TEST_F(WindowsTest, TheControllerIsTheOneNamedAfterTheTemplate) {
    WriteAsset("UI/Market.xml", R"(<Node component="ShopCtrl"/>)");
    // The template carries a ShopCtrl, which does not match the name Market, so no controller is
    // returned although the window does open.
    EXPECT_EQ(windows.ShowUIWindow("UI/Market", CanvasLayer::Window), nullptr);
    EXPECT_TRUE(Drive::Find("WindowLayer/Market"));
    EXPECT_THAT([&] { windows.ShowUIWindow("UI/Nothing", CanvasLayer::Window); }, Fails("UI/Nothing is missing"));
}

TEST_F(WindowsTest, ViewsAndWindowsAreRemovedByTheirTemplatesPath) {
    const Ref<ShopCtrl> window = &OpenShop();
    const Ref<Component> view = &windows.ShowUIView("UI/Shop");
    // The same template yields a different controller as a view: Shop_UICtrl, which the template
    // itself does not name.
    EXPECT_EQ(view, Drive::Visible("Shop").GetComponent<Shop_UICtrl>());
    windows.RemoveUIView("UI/Shop");
    EXPECT_FALSE(view);
    EXPECT_TRUE(window);
    windows.RemoveUIWindow("UI/Shop");
    EXPECT_FALSE(window);
}

TEST_F(WindowsTest, WithoutACanvasTheStartFails) {
    windows.canvas->Destroy();
    EXPECT_THROW(windows.Init(), Failure);
    EXPECT_THAT(log.lines, ElementsAre("UI manager load  Canvas failed!!!!!"));
}

TEST_F(WindowsTest, AButtonsListenersRunInOrderAndAWrongPathIsNoticed) {
    ShopCtrl& shop = OpenShop();
    bool wasShown = false;
    // Records true only if it runs before Hide, which proves the order of the two listeners.
    shop.AddButtonListener("Content/Btn", [&] { wasShown = shop.IsLive(); });
    shop.AddButtonListener("Content/Btn", &UICtrl::Hide);
    Drive::Tap("WindowLayer/Shop/Content/Btn");
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(shop.IsLive());

    EXPECT_EQ(shop.View<Button>("Content"), nullptr);
    shop.AddButtonListener("Content", [] {});
    // Exactly one line: View returns null silently for a node without the component, and only
    // AddButtonListener logs it.
    EXPECT_THAT(log.lines, ElementsAre("UI_manager add_button_listener: not Button Component!"));
    EXPECT_THAT([&] { shop.View<Image>("Contents/Btn"); }, Fails("has no child"));
}

TEST_F(WindowsTest, PointerEventsArriveInTheOrderOfTheGesture) {
    ShopCtrl& shop = OpenShop();
    std::string seen;
    // The inner lambda copies name, since that parameter is gone when an event arrives, but refers
    // to seen, which lives as long as the test.
    const auto note = [&](const char* name) { return [&seen, name](const PointerEvent&) { seen += name; }; };
    shop.AddEventTriggerPointDown("Content/Pad", note("down "));
    shop.AddEventTriggerBeginDrag("Content/Pad", note("begin "));
    shop.AddEventTriggerDrag("Content/Pad", note("drag "));
    shop.AddEventTriggerEndDrag("Content/Pad", note("end "));
    shop.AddEventTriggerPointClick("Content/Pad", note("click "));

    const Vec2 pad = Drive::Reach(shop.ViewNode("Content/Pad"));
    // Pressing and releasing on one spot gives "down click"; the real move after it gives "down
    // begin drag end", without a click.
    Drive::Drag(pad, pad, 0);
    Drive::Drag(pad, {10, 10}, 0);
    EXPECT_EQ(seen, "down click down begin drag end ");
}

}  // namespace
}  // namespace kelvarin
