#include <chrono>
#include <thread>

#include "engine/draw/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - red) < 6 && std::abs(arg.g - green) < 6 && std::abs(arg.b - blue) < 6;
}

/// Draws at half the design size, over a black world.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::Get().SetPixelSize(display.PixelSize());
        WriteAsset("Square.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#FFF"/></svg>)");
    }

    void Shoot() {
        Drive::Step();
        frame = renderer.Capture();
    }
    /// At a point that many design pixels from the middle of the screen, y up.
    Pixel At(int x, int y) const { return frame.At(270 + x / 2, 480 - y / 2); }

    /// The pixels that are not black: their box in the window, and how many of them are at full brightness.
    std::pair<Rect, int> Ink() const {
        Rect box{{9999, 9999}, {0, 0}};
        int solid = 0;
        for (int y = 0; y < frame.Size().y; ++y) {
            for (int x = 0; x < frame.Size().x; ++x) {
                const Pixel pixel = frame.At(x, y);
                if (pixel.r > 20) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
                solid += pixel.r > 245;
            }
        }
        return {box, solid};
    }

    Node& camera = Make("<Camera/>");
    Display display = Display::Offscreen({540, 960});
    Renderer renderer{display};
    Bitmap frame{Size2{1, 1}};
};

TEST_F(RendererTest, TheWorldIsSortedByLayerThenOrderAndTheCanvasCoversIt) {
    Node& world = Make(R"(<Node>
        <SpriteRenderer name="High" sprite="Square" color="red" layer="Role" order="-5"/>
        <SpriteRenderer name="Ordered" sprite="Square" color="lime" order="1"/>
        <SpriteRenderer sprite="Square" color="white"/>
        <SpriteRenderer sprite="Square" color="blue"/></Node>)");
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(255, 0, 0));
    world.At("High").SetActive(false);
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(0, 255, 0));
    world.At("Ordered").SetActive(false);
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(0, 0, 255));
    MakeUi(R"(<Node opacity="0.5"><Image color="red" width="50" height="50"/></Node>)");
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(128, 0, 128));
}

TEST_F(RendererTest, ASpriteIsDrawnWhereTheCameraSaysItIs) {
    Make(R"(<SpriteRenderer sprite="Square" x="11" y="22"/>)");
    camera.position = {10, 20};
    Shoot();
    EXPECT_THAT(Camera::Main()->WorldToScreen({11, 22}), IsNear(540 + 192, 960 + 384));
    EXPECT_EQ(Ink().first, Rect::Around({270 + 96, 480 - 192}, {96, 96}));
}

TEST_F(RendererTest, ASlicedSpriteKeepsItsBordersAndABarShowsItsShare) {
    WriteAsset("Framed.svg", R"(<svg width="60" height="60" data-slice="20">
        <rect width="60" height="60" fill="#F00"/><rect x="16" y="16" width="28" height="28" fill="#00F"/></svg>)");
    MakeUi(R"(<Image sprite="Framed" width="800" height="200" fillAmount="0.75"/>)");
    Shoot();
    EXPECT_THAT(At(-392, 0), IsColor(255, 0, 0));
    EXPECT_THAT(At(-376, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(0, 92), IsColor(255, 0, 0));
    EXPECT_THAT(At(0, 76), IsColor(0, 0, 255));
    EXPECT_THAT(At(196, 0), IsColor(0, 0, 255));
    EXPECT_THAT(At(204, 0), IsColor(0, 0, 0));
}

TEST_F(RendererTest, AClipCutsOffItsChildrenAndNothingElse) {
    MakeUi(R"(<Node>
        <Node clip="true" width="100" height="100"><Image color="lime" width="400" height="400"/></Node>
        <Image color="blue" x="150" width="20" height="20"/></Node>)");
    Shoot();
    EXPECT_THAT(At(44, -44), IsColor(0, 255, 0));
    EXPECT_THAT(At(56, -44), IsColor(0, 0, 0));
    EXPECT_THAT(At(150, 0), IsColor(0, 0, 255));
}

TEST_F(RendererTest, EachBatchIsOneDrawCallAndAListMadeElsewhereIsDrawnAsItIs) {
    MakeUi(R"(<Node>
        <Node clip="true" width="100" height="100"><Image color="lime" width="400" height="400"/></Node>
        <Image color="blue" x="150" width="20" height="20"/></Node>)");
    Shoot();
    // The world's background, the clipped box and the box after the clip.
    EXPECT_EQ(renderer.DrawCalls(), 3);

    DrawList list = renderer.Prepare();
    list.batches.resize(1);
    list.batches.push_back({list.batches[0].texture, {}, 0, 4});
    renderer.Draw(list);
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, TextIsAlignedInItsBoxAndBoldAndOutlineAddInk) {
    const auto inkOf = [&](std::string_view attributes) {
        Node& text = MakeUi(fmt::format(
            R"(<Text text="国" color="white" outlineColor="white" width="800" fontSize="200" {}/>)", attributes));
        Shoot();
        text.Destroy();
        return Ink();
    };
    const auto [left, plain] = inkOf(R"(outline="0")");
    EXPECT_LT(glm::distance(left.Center(), Vec2{120, 480}), 6);
    EXPECT_EQ(inkOf(R"(outline="0" textAlign="right")").first.min.x, left.min.x + 300);
    EXPECT_GT(inkOf(R"(outline="0" bold="true")").second, plain * 1.15);
    EXPECT_LT(glm::distance(inkOf(R"(outline="8")").first.min, left.min - 4.0f), 1.5);
}

TEST_F(RendererTest, GlyphsAreRasterisedAnewForEachWindowSize) {
    MakeUi(R"(<Text text="勇者" fontSize="60"/>)");
    for (const Size2 window : {Size2{540, 960}, Size2{1440, 2560}, Size2{405, 720}}) {
        Screen::Get().SetPixelSize(window);
        const DrawList& list = renderer.Prepare();
        const DrawList::Vertex& topLeft = list.vertices.end()[-4];
        const DrawList::Vertex& bottomRight = list.vertices.end()[-2];
        const Vec2 pixels = bottomRight.position - topLeft.position;
        EXPECT_THAT((bottomRight.uv - topLeft.uv) * 2048.0f, IsNear(pixels.x, pixels.y)) << window.x;
        EXPECT_THAT(topLeft.position, IsNear(std::round(topLeft.position.x), std::round(topLeft.position.y)));
    }
}

TEST_F(RendererTest, BrokenTextIsDrawnHarmlessly) {
    auto& text = MakeUi(R"(<Text color="white" width="600"/>)").Get<Text>();
    text.SetText("<color=#zz>\xE5\x8B\xFF\xF4\x8F\xBF\xBF</size>\u200B\u0301<size=400>坏<size=1>小<color=");
    Shoot();
    EXPECT_GT(Ink().second, 0);
}

/// A picture far larger than a page of the atlas, white with a black frame of 8 of its pixels all round, set with its
/// lower left corner at the world's origin.
class LargePictureTest : public RendererTest {
protected:
    LargePictureTest() {
        WriteAsset("Large.svg", R"(<svg width="3000" height="2400" data-pivot="0 2400">
            <rect width="3000" height="2400" fill="#000"/><rect x="8" y="8" width="2984" height="2384" fill="#FFF"/></svg>)");
        Make(R"(<SpriteRenderer sprite="Large"/>)");
    }

    /// Frames enough for what is near the screen to be rasterised ahead and packed.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Shoot();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

TEST_F(LargePictureTest, ItsTilesMeetWithoutASeamAndItsEdgesStaySharp) {
    // The camera is 10 units high on 960 pixels: 0.96 of the picture's pixels to one of the screen's, so that its
    // tiles are filtered, and they meet off the pixel grid. Each place shows tile corners; the last two the picture's
    // own corners.
    for (const Vec2 place : {Vec2{5.12f, 5.12f}, Vec2{10.2345f, 10.6789f}, Vec2{1.3f, 1.7f}, Vec2{29.1f, 22.9f}}) {
        camera.position = place;
        Shoot();
        const Vec2 perUnit{96, 96};
        const Vec2 origin = Vec2{270, 480} - place * perUnit * Vec2{1, -1};
        const Rect white{origin + Vec2{8 * 0.96f, -2392 * 0.96f}, origin + Vec2{2992 * 0.96f, -8 * 0.96f}};
        int seams = 0;
        for (int y = 0; y < frame.Size().y; ++y) {
            for (int x = 0; x < frame.Size().x; ++x) {
                const Vec2 centre = Vec2(x, y) + 0.5f;
                if (white.Grown(-1.5f).Contains(centre)) seams += frame.At(x, y).r < 250;
                if (!white.Grown(1.5f).Contains(centre)) seams += frame.At(x, y).r > 5;
            }
        }
        EXPECT_EQ(seams, 0) << place.x << "," << place.y;
    }
}

TEST_F(LargePictureTest, OnlyTheTilesNearTheScreenAreKeptAndTheOthersGoOnceUnseen) {
    // 3000 × 2400 pixels at 0.96 are 6 × 5 tiles; the screen shows 2 of them, and near it are 4 more.
    camera.position = {1, 1};
    Settle();
    const size_t nearCorner = renderer.TileCount();
    EXPECT_EQ(nearCorner, 6u);

    camera.position = {100, 100};
    for (int i = 0; i < 30; ++i) Shoot();
    EXPECT_EQ(renderer.TileCount(), nearCorner) << "tiles went as soon as they were out of sight";
    for (int i = 0; i < 40; ++i) Shoot();
    EXPECT_LT(renderer.TileCount(), nearCorner) << "tiles stayed long out of sight";

    camera.position = {1, 1};
    Settle();
    EXPECT_EQ(renderer.TileCount(), nearCorner);
}

TEST_F(RendererTest, WhatIsPaintedAheadWhileHiddenLooksAsItWouldHaveInTheFrameThatShowsIt) {
    WriteAsset("Ring.svg", R"(<svg width="90" height="90"><circle cx="45" cy="45" r="40" fill="none"
        stroke="#FA0" stroke-width="7"/></svg>)");
    const auto shown = [&](bool ahead) {
        Node& window = MakeUi(R"(<Node width="600" height="600" active="false">
            <Image sprite="Ring" width="300" height="300" x="-100"/><Text text="勇者凯尔" fontSize="48" y="200"/></Node>)");
        if (ahead) {
            for (int i = 0; i < 10; ++i) {
                renderer.Draw();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        window.SetActive(true);
        Shoot();
        EXPECT_EQ(renderer.WaitedForRasters(), !ahead);
        window.Destroy();
        renderer.ForgetTextures();
        return std::exchange(frame, Bitmap(Size2{1, 1}));
    };
    const Bitmap inFrame = shown(false);
    const Bitmap ahead = shown(true);
    int different = 0;
    for (int y = 0; y < inFrame.Size().y; ++y)
        for (int x = 0; x < inFrame.Size().x; ++x) different += !(inFrame.At(x, y) == ahead.At(x, y));
    EXPECT_EQ(different, 0);
}

TEST_F(RendererTest, ACrowdOfFiguresIsOneDrawCallAndTheirNamesAnother) {
    for (int i = 0; i < 100; ++i) {
        Make(fmt::format(R"(<Include src="Prefabs/Role/勇者" x="{}"/>)", i % 5 - 2));
        MakeUi(fmt::format(R"(<Card><Text text="勇者 {}"/></Card>)", i));
    }
    const DrawList& list = renderer.Prepare();
    EXPECT_GT(list.vertices.size(), 4000u);
    EXPECT_EQ(list.batches.size(), 2u);
}

/// The textures that a frame's batches switch between, in the order drawn, each switch once.
std::vector<SDL_Texture*> Switches(const DrawList& list) {
    std::vector<SDL_Texture*> textures;
    for (const DrawList::Batch& batch : list.batches)
        if (textures.empty() || textures.back() != batch.texture) textures.push_back(batch.texture);
    return textures;
}

TEST_F(RendererTest, AFieldThatOpensOverAFullPageIsDrawnFromOneWithItsBars) {
    // The map: a dot and twenty large pictures, which leave the first page with room for few more.
    WriteAsset("Dot.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="10" fill="#FFF"/></svg>)");
    Make(R"(<SpriteRenderer sprite="Dot"/>)");
    for (int i = 0; i < 20; ++i) {
        WriteAsset(fmt::format("Block{}.svg", i),
                   fmt::format(R"(<svg width="400" height="400"><rect width="400" height="400" fill="#{:06X}"/></svg>)",
                               0x102030 + i));
        Make(fmt::format(R"(<SpriteRenderer sprite="Block{}"/>)", i));
    }
    renderer.Prepare();

    // A fight opens: each unit is a picture of its own with the dot over it, and a bar over it on the canvas.
    Node& field = Make(R"(<Node packedApart="true"/>)");
    Node& bars = MakeUi(R"(<Node packedApart="true"/>)");
    for (int i = 0; i < 60; ++i) {
        WriteAsset(fmt::format("Bit{}.svg", i),
                   fmt::format(R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#{:06X}"/></svg>)",
                               0x405060 + i));
        MakeUnder(field, fmt::format(R"(<Node><SpriteRenderer sprite="Bit{}" order="{}"/>
            <SpriteRenderer sprite="Dot" order="{}"/></Node>)",
                                     i, 2 * i, 2 * i + 1));
        MakeUnder(bars, R"(<Card width="60" height="8"/>)");
    }
    const std::vector<SDL_Texture*> switches = Switches(renderer.Prepare());
    // The map's page, then the field's for its units and again for their bars.
    EXPECT_EQ(switches.size(), 2u);
    EXPECT_LE(renderer.TextureCount(), 2u);
}

TEST_F(RendererTest, ACanvasPictureGoesBelowTheShelvesOfAnEarlierPageBeforeANewOne) {
    // Nine large pictures, three to a shelf, nearly fill the canvas's first page; a tenth opens a second. The world's
    // page holds the camera's backdrop.
    for (int i = 0; i < 10; ++i) {
        WriteAsset(fmt::format("Panel{}.svg", i),
                   fmt::format(R"(<svg width="590" height="590"><rect width="590" height="590" fill="#{:06X}"/></svg>)",
                               0x203040 + i));
        MakeUi(fmt::format(R"(<Image sprite="Panel{}" width="1180" height="1180"/>)", i));
    }
    renderer.Prepare();
    ASSERT_EQ(renderer.TextureCount(), 3u);

    // A small one fits below the first page's shelves.
    WriteAsset("Dot.svg", R"(<svg width="20" height="20"><circle cx="10" cy="10" r="10" fill="#FFF"/></svg>)");
    MakeUi(R"(<Image sprite="Dot" width="40" height="40"/>)");
    const std::vector<SDL_Texture*> switches = Switches(renderer.Prepare());
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_EQ(switches.back(), switches[1]);
    EXPECT_EQ(renderer.TextureCount(), 3u);
}

TEST_F(RendererTest, AFieldsPageGoesOnceUnseenForAFewSecondsAndTheRestStays) {
    Make(R"(<SpriteRenderer sprite="Square"/>)");
    Node& field = Make(R"(<Node packedApart="true"><SpriteRenderer sprite="Square" x="1"/></Node>)");
    renderer.Prepare();
    const size_t withField = renderer.TextureCount();
    field.Destroy();
    for (int i = 0; i < 120; ++i) renderer.Prepare();
    EXPECT_EQ(renderer.TextureCount(), withField) << "went as soon as it was out of sight";
    for (int i = 0; i < 120; ++i) renderer.Prepare();
    EXPECT_EQ(renderer.TextureCount(), withField - 1);
    EXPECT_FALSE(renderer.WaitedForRasters()) << "what stayed on screen was let go with it";
}

TEST_F(RendererTest, APageThatTheBackdropIsDrawnFromStaysWithWhatItHolds) {
    // The camera's backdrop is a plain box from the world's page, in every frame.
    Node& square = Make(R"(<SpriteRenderer sprite="Square"/>)");
    renderer.Prepare();
    square.SetActive(false);
    for (int i = 0; i < 300; ++i) renderer.Prepare();
    square.SetActive(true);
    renderer.Prepare();
    EXPECT_FALSE(renderer.WaitedForRasters());
}

}  // namespace
}  // namespace kelvarin
