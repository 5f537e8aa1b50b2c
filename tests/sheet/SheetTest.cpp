/*
 * Checks the sheet code from two sides: Misdrawn and Recolour on short SVG strings, and DrawSheet
 * by the colours of single pixels at places worked out from the layout. The two drawing tests open
 * a font for DrawSheet and close it, and the font library, before they look at the bitmap, which
 * no longer needs either. The numbers 16, 30 and 112 in them are the sheet's margin, name height
 * and least cell width, so a change of the grid's measures has to be followed here.
 */
#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "sheet/Sheet.h"
#include "support/TempFolder.h"

namespace kelvarin::sheet {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(SheetTest, NamesWhatTheRasteriserGetsWrong) {
    // A picture with a single flaw, and words that the sentence about it has to contain.
    struct Case {
        const char* svg;
        const char* finding;
    };
    const Case cases[] = {
        {R"svg(<svg><text x="1">金</text></svg>)svg", "<text> is not drawn"},
        {R"svg(<svg><use href="Textures/UI/Card"/></svg>)svg", "<use> is not drawn"},
        {R"svg(<svg><clipPath id="c"/><rect clip-path="url(#c)"/></svg>)svg", "clip paths are ignored"},
        {R"svg(<svg><rect style="fill:#FFF;clip-path:url(#c)"/></svg>)svg", "clip paths are ignored"},
        {R"svg(<svg><g filter="url(#blur)"><rect/></g></svg>)svg", "filters are ignored"},
        {R"svg(<svg><path stroke="currentColor"/></svg>)svg", "currentColor"},
        {R"svg(<svg><style>.main{fill:currentColor}</style></svg>)svg", "currentColor"},
        {R"svg(<svg><path paint-order="stroke"/></svg>)svg", "paint-order"},
        {R"svg(<svg><linearGradient id="l" x2="1"/></svg>)svg", "gradientUnits=\"userSpaceOnUse\""},
        {R"svg(<svg><linearGradient gradientUnits="objectBoundingBox"/></svg>)svg", "gradientUnits"},
        {R"svg(<svg><g opacity=".5"><rect/><rect/></g></svg>)svg", "opacity of a group"},
        {R"svg(<svg><rect width="3")svg", "not well-formed"},
    };
    // ElementsAre with one matcher also fails on a second finding, so each case has to trip
    // exactly one rule. The SVG is printed because the failures share one source line.
    for (const Case& c : cases) EXPECT_THAT(Misdrawn(c.svg), ElementsAre(HasSubstr(c.finding))) << c.svg;
}

TEST(SheetTest, PassesOverWhatItDrawsAsWritten) {
    // Close neighbours of the flagged cases: a linear gradient with userSpaceOnUse, a radial one
    // that names no units, and opacity on a single shape instead of on a group.
    EXPECT_THAT(Misdrawn(R"svg(<svg width="96" height="96"><style>.main{fill:#F7C948}</style>
        <defs><linearGradient id="l" gradientUnits="userSpaceOnUse"/><radialGradient id="r"/></defs>
        <g stroke="#3B2417"><rect class="main" fill-opacity=".5" stroke-opacity=".4" opacity=".8"/>
        <path d="M0 0" stroke-dasharray="4 2" transform="rotate(45)"/></g></svg>)svg"),
                IsEmpty());
    // Two texts and two groups give two findings, not four: a kind of flaw is named once per
    // picture. An opacity of 1 on a group is still reported.
    EXPECT_THAT(Misdrawn(R"svg(<svg><text/><text/><g opacity="1"/><g opacity="1"/></svg>)svg"),
                ElementsAre(HasSubstr("<text>"), HasSubstr("opacity")));
}

TEST(SheetTest, ShowsEachPictureInEachPaletteNamedByIt) {
    const Picture pictures[] = {
        {"frame", R"svg(<svg><style>.frame{fill:#A98D77}.glow{fill:#FFF}</style><rect class="frame"/></svg>)svg"},
        {"missing", ""},
    };
    // The second palette sets two classes, so one copy has to take both changes.
    const Recolouring recolourings[] = {{"普通", "frame=#A98D77"}, {"传说", "frame=#FF9843 glow=#000"}};

    const std::vector<Picture> recoloured = Recolour(pictures, recolourings);

    // Two pictures in two palettes make four, with the palettes running fastest: index 3 is
    // picture 1 in palette 1, the missing one in the second palette.
    ASSERT_EQ(recoloured.size(), 4u);
    EXPECT_EQ(recoloured[0].name, "frame 普通");
    EXPECT_THAT(recoloured[0].svg, HasSubstr(".frame{fill:#A98D77}"));
    EXPECT_EQ(recoloured[1].name, "frame 传说");
    EXPECT_THAT(recoloured[1].svg, HasSubstr(".frame{fill:#FF9843}.glow{fill:#000}"));
    EXPECT_EQ(recoloured[3].name, "missing 传说");
    EXPECT_THAT(recoloured[3].svg, IsEmpty()) << "still crossed out";
}

TEST(SheetTest, DrawsEachPictureOnEachGroundAndCrossesOutOneThatIsMissing) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(std::string(BuildSettings::font).c_str(), 20);
    ASSERT_NE(font, nullptr);
    // A red square in the middle of a picture twice as wide as high, so that it is drawn 40 by 20 in a 40 box.
    const Picture pictures[] = {
        {"square", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">
                      <rect x="30" y="10" width="20" height="20" fill="#F00"/></svg>)svg"},
        {"missing", ""},
    };
    // One column puts the missing picture straight below the square, and the two grounds give each
    // cell a blue box on the left and a green one on the right.
    const Layout layout{40, {Color::Rgb(0, 0, 255), Color::Rgb(0, 255, 0)}, 1};

    const Bitmap sheet = DrawSheet(pictures, layout, font);
    // The font has to be closed while the library is still running, so TTF_CloseFont comes before
    // TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();

    // Each cell is its boxes side by side, centred in at least 112 pixels, the name below, and 16 between cells.
    const int cellHeight = 40 + 30 + 16;
    // That is 144 by 188: two boxes take 80 pixels, less than the 112 that a cell has at least,
    // and each row is 86 high.
    ASSERT_EQ(sheet.Size(), Size2(16 + 112 + 16, 16 + 2 * cellHeight));
    // The top left corner of the blue box, at 32, 16. The green box begins 40 pixels further
    // right.
    const Size2 first{16 + (112 - 80) / 2, 16};
    // Drawn at half size, the picture fills rows 10 to 29 of the box and its square covers 15 to
    // 24 both ways, so 20, 20 is inside it. An x of 60 is the same spot in the second box.
    EXPECT_EQ(sheet.At(first.x + 20, first.y + 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(sheet.At(first.x + 60, first.y + 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(sheet.At(first.x + 20, first.y + 5), (Pixel{0, 0, 255, 255})) << "above the picture";
    EXPECT_EQ(sheet.At(first.x + 60, first.y + 35), (Pixel{0, 255, 0, 255}));
    // Inside the picture but left of its square, where nothing is painted and the ground shows
    // through.
    EXPECT_EQ(sheet.At(first.x + 2, first.y + 20), (Pixel{0, 0, 255, 255}));

    const Size2 second = first + Size2{0, cellHeight};
    // The middle of the box, where both strokes of the cross meet; the point at 20, 5 checked
    // below lies off them.
    EXPECT_EQ(sheet.At(second.x + 20, second.y + 20), (Pixel{0xD8, 0x45, 0x3B, 255})) << "on the cross";
    EXPECT_EQ(sheet.At(second.x + 60, second.y + 20), (Pixel{0xD8, 0x45, 0x3B, 255}));
    EXPECT_EQ(sheet.At(second.x + 20, second.y + 5), (Pixel{0, 0, 255, 255}));
}

TEST(SheetTest, DrawsAScreenshotFittedIntoItsBox) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(std::string(BuildSettings::font).c_str(), 20);
    ASSERT_NE(font, nullptr);
    // A red picture twice as high as wide: in a 40 box it is 20 wide, centred.
    Bitmap shot({100, 200});
    // Every pixel is set to opaque red, so any other colour inside the picture's area would come
    // from the drawing.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) shot.At(x, y) = {255, 0, 0, 255};
    // The picture carries just a path, so the folder has to last until DrawSheet has read the
    // file.
    const TempFolder folder;
    shot.SavePng(folder / "shot.png");
    const Picture pictures[] = {{"shot", "", folder / "shot.png"}};

    const Bitmap sheet = DrawSheet(pictures, {40, {Color::Rgb(0, 0, 255)}, 1}, font);
    TTF_CloseFont(font);
    TTF_Quit();

    // One box of 40 centred in 112 begins at 16 + 36 = 52.
    const Size2 box{16 + (112 - 40) / 2, 16};
    EXPECT_EQ(sheet.At(box.x + 20, box.y + 20), (Pixel{255, 0, 0, 255}));
    // The picture covers columns 10 to 29 of the box, so columns 5 and 35 lie in the strips left
    // and right of it, and row 39 is the box's last.
    EXPECT_EQ(sheet.At(box.x + 5, box.y + 20), (Pixel{0, 0, 255, 255})) << "beside the picture";
    EXPECT_EQ(sheet.At(box.x + 35, box.y + 39), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace kelvarin::sheet
