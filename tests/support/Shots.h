#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/core/System.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "support/Drive.h"

/// Pictures of screens for the eye, beside the executable, and the check that goes with them.

namespace kelvarin::Shots {

/// Every visible text below the node fits its box.
inline void ExpectFits(Node& node) {
    node.Visit([](Node& part) {
        auto* text = part.GetComponent<Text>();
        if (text && part.IsActiveInHierarchy()) {
            EXPECT_FALSE(text->Overflows()) << part.Path();
        }
    });
}

/// The same below the node at a path of the canvas, which has to be visible: a hidden one would pass for nothing. The
/// path may end in a slash, as the tests' prefixes of paths do.
inline void ExpectFits(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    ExpectFits(Drive::Visible(path));
}

/// Plays `settle` seconds, for what opens or scrolls to come to rest, and draws the whole window at its size into
/// shots/FOLDER/NAME.png.
inline void Save(std::string_view folder, const std::string& name, float settle = 0) {
    if (settle > 0) Drive::Wait(settle);
    Display display = Display::Offscreen(Screen::Get().PixelSize());
    Renderer renderer(display);
    const auto path = System::ExecutableFolder() / "shots" / folder;
    std::filesystem::create_directories(path);
    renderer.Capture().SavePng(path / (name + ".png"));
}

/// Gives pictures of the test tables' items, which are plain, the look of shipped ones: pairs of the test table's
/// picture and the shipped one that stands in for it.
inline void DressItems(const std::filesystem::path& assetFolder,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> pictures) {
    const auto shipped = System::ExecutableFolder() / "assets/Textures/Item";
    const auto own = assetFolder / "Textures/Item";
    std::filesystem::create_directories(own);
    for (const auto& [picture, stand] : pictures)
        std::filesystem::copy_file(shipped / (std::string(stand) + ".svg"), own / (std::string(picture) + ".svg"),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace kelvarin::Shots
