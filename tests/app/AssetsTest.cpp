/*
 * Checks the shipped files against the code that uses them: resource paths in string literals,
 * glyphs for the characters that tables, templates and code contain, templates that can be
 * instantiated, and pictures that draw something. The helpers walk the asset folders and the
 * source folder, so new files are covered without a change here. CodeLiterals reads the sources
 * line by line and feeds both the resource check and the font check.
 */
#include <fstream>
#include <map>
#include <regex>

#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Bitmap.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using AssetsTest = GameTest;

/// The resource paths of the shipped files of one kind below a folder, the generated ones among them.
std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const std::filesystem::path& assets : Application::AssetFolders()) {
        // An asset folder need not hold each kind of resource, and the iterator would throw on a
        // directory that is not there.
        if (!std::filesystem::is_directory(assets / folder)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder))
            if (file.path().extension() == extension)
                paths.push_back(file.path().lexically_relative(assets).replace_extension());
    }
    // A mistyped folder would otherwise let the caller's loop pass without testing anything.
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
}

/// The files below a folder with one of the extensions; with no extensions, every file.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           std::initializer_list<std::string_view> extensions) {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.is_regular_file() &&
            (extensions.size() == 0 ||
             std::ranges::find(extensions, file.path().extension().string()) != extensions.end()))
            files.push_back(file.path());
    // Directory iteration has no set order. Sorting makes failures come out alike on each run.
    std::ranges::sort(files);
    return files;
}

/// Whether one of the shipped folders has this path.
bool Shipped(const std::filesystem::path& path, bool folder = false) {
    return std::ranges::any_of(Application::AssetFolders(), [&](const std::filesystem::path& assets) {
        return folder ? std::filesystem::is_directory(assets / path) : std::filesystem::exists(assets / path);
    });
}

/// The string literals of the game's code, with the file that holds each. Comments are left out.
std::vector<std::pair<std::string, std::string>> CodeLiterals() {
    // A backslash takes the next character along, so an escaped quote does not end the match.
    // Group 1 is the text without its quotes, with escapes left as the source writes them.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::pair<std::string, std::string>> literals;
    for (const std::filesystem::path& file : FilesIn(SOURCE_FOLDER, {".cpp", ".h"})) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // The space in the pattern keeps a double slash inside a literal from cutting the
            // line. Where nothing is found, find gives npos and substr keeps the whole line.
            const std::string_view code = std::string_view(line).substr(0, line.find("// "));
            if (code.starts_with("#include")) continue;
            for (std::cregex_iterator match(code.data(), code.data() + code.size(), literal), end; match != end;
                 ++match)
                literals.emplace_back((*match)[1].str(), file.filename().string());
        }
    }
    return literals;
}

TEST_F(AssetsTest, EveryResourceThatTheCodeNamesIsThere) {
    int named = 0;
    for (const auto& [text, file] : CodeLiterals()) {
        // regex_match wants the whole literal to fit, so a message that mentions such a path
        // further in is not taken for a resource.
        static const std::regex resource("(Textures|Prefabs|Clips|Scenes|Datas)/.*");
        if (!std::regex_match(text, resource)) continue;
        ++named;
        // What is filled in when the game runs names a file of a folder that has to be there.
        const size_t hole = text.find('{');
        if (hole != std::string::npos || text.ends_with('/')) {
            // A text like "Datas/Csv/{}.csv" is cut to "Datas/Csv/", which is the folder to test.
            // One like "Textures/Icon{}" is cut to "Textures/Icon", whose parent "Textures" is
            // tested instead.
            const std::string known = text.substr(0, hole);
            const std::filesystem::path folder =
                known.ends_with('/') ? std::filesystem::path(known) : std::filesystem::path(known).parent_path();
            EXPECT_TRUE(Shipped(folder, true)) << text << " in " << file;
            continue;
        }
        const bool found = std::ranges::any_of(
            std::initializer_list<std::string_view>{".svg", ".xml", ".csv", ".json"},
            [&text = text](std::string_view extension) { return Shipped(text + std::string(extension)); });
        // The second test accepts a literal that already carries its extension, or that names a
        // folder.
        EXPECT_TRUE(found || Shipped(text)) << text << " in " << file;
    }
    // If the pattern or the source folder stopped matching, the loop would check nothing and still
    // pass.
    EXPECT_GT(named, 50);
}

TEST_F(AssetsTest, TheFontHasEveryCharacterThatTheGameWrites) {
    // try_emplace keeps the first place found for a character, so a missing glyph gives one
    // failure however often it is used.
    std::map<char32_t, std::string> missing;
    const auto check = [&](std::string_view text, const std::string& where) {
        for (const char32_t code : Utf8::Decode(text))
            if (code >= ' ' && !Font::Get().HasGlyph(code)) missing.try_emplace(code, where);
    };
    for (const std::filesystem::path& assets : Application::AssetFolders()) {
        for (const std::filesystem::path& table : FilesIn(assets / "Datas", {".csv", ".json"}))
            check(*Files::Read(table), table.filename().string());
        for (const std::filesystem::path& file : FilesIn(assets, {".xml"})) {
            pugi::xml_document document;
            ASSERT_TRUE(document.load_file(file.c_str())) << file;
            // The query selects the attributes at any depth of the document. Text between the tags
            // is not looked at.
            for (const pugi::xpath_node attribute : document.select_nodes("//@*"))
                check(attribute.attribute().value(), file.filename().string());
        }
    }
    for (const auto& [text, file] : CodeLiterals()) check(text, file);
    for (const auto& [code, where] : missing)
        ADD_FAILURE() << fmt::format("U+{:04X} {} in {}", static_cast<unsigned>(code),
                                     Utf8::Encode(std::u32string(1, code)), where);
}

// A copy in assets/ would be found first, and the portrait or the map would no longer follow its sources.
TEST(GeneratedAssetsTest, NothingThatTheBuildMakesIsAlsoInTheAssets) {
    const std::vector<std::filesystem::path> folders = Application::AssetFolders();
    ASSERT_EQ(folders.size(), 2u);
    const std::vector<std::filesystem::path> made = FilesIn(folders[1], {});
    // With too few generated files the loop below would prove little.
    EXPECT_GT(made.size(), 100u);
    for (const std::filesystem::path& file : made) {
        const std::filesystem::path path = file.lexically_relative(folders[1]);
        EXPECT_FALSE(std::filesystem::exists(folders[0] / path)) << path << " is made by the build and also kept";
    }
}

TEST_F(AssetsTest, ACharacterThatTheFontLacksIsLoggedOnce) {
    const auto warned = [&] { return std::ranges::count(log.lines, std::string("the font has no glyph for U+1F600")); };
    Font::Get().Advance(U'\U0001F600');
    EXPECT_EQ(warned(), 1);
    Font::Get().Advance(U'\U0001F600');
    // The font has this character, so the log may not grow.
    Font::Get().Advance(U'凯');
    EXPECT_EQ(warned(), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AssetsTest, EveryTemplateCanBeMade) {
    for (const std::string& path : ResourcesIn("Prefabs", ".xml")) {
        // Tags and rigs need parameters, and are made through the templates that use them.
        if (path == "Prefabs/Styles" || path.starts_with("Prefabs/Tags/") || path.starts_with("Prefabs/Rigs/"))
            continue;
        EXPECT_NO_THROW(Instantiate(path, Scene::Get().Root()).Destroy()) << path;
    }
}

TEST_F(AssetsTest, EveryPictureShowsSomething) {
    for (const std::string& path : ResourcesIn("Textures", ".svg")) {
        // The picture is drawn small and the alpha of its pixels added up. A sum of 0 means that
        // nothing was drawn, as with an empty file or shapes outside the canvas.
        const Bitmap bitmap = Bitmap::FromSvg(Resources::Get().LoadSprite(path).Svg(), {32, 32});
        int ink = 0;
        for (int y = 0; y < bitmap.Size().y; ++y)
            for (int x = 0; x < bitmap.Size().x; ++x) ink += bitmap.At(x, y).a;
        EXPECT_GT(ink, 0) << path;
    }
}

}  // namespace
}  // namespace kelvarin
