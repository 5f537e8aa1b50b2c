#include "engine/assets/Resources.h"
#include "engine/core/System.h"
#include "engine/draw/Bitmap.h"
#include "support/EngineTest.h"

namespace kelvarin {
namespace {

using AssetsTest = GameTest;

/// The resource paths of the shipped files of one kind below a folder.
std::vector<std::string> ResourcesIn(std::string_view folder, std::string_view extension) {
    const std::filesystem::path assets = System::ExecutableFolder() / "assets";
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder))
        if (file.path().extension() == extension)
            paths.push_back(file.path().lexically_relative(assets).replace_extension());
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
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
        const Bitmap bitmap = Bitmap::FromSvg(Resources::Get().LoadSprite(path).Svg(), {32, 32});
        int ink = 0;
        for (int y = 0; y < bitmap.Size().y; ++y)
            for (int x = 0; x < bitmap.Size().x; ++x) ink += bitmap.At(x, y).a;
        EXPECT_GT(ink, 0) << path;
    }
}

}  // namespace
}  // namespace kelvarin
