#include <cstdlib>

#include "app/Application.h"
#include "gallery/Gallery.h"
#include "support/TempFolder.h"

/// The gallery in a real window, to try with a mouse, a touch screen or an input method. It takes the game's options.
int main(int argc, char** argv) {
    using namespace kelvarin;
    try {
        auto options = Options::Parse(argc, argv);
        if (!options) return EXIT_SUCCESS;
        const TempFolder dataFolder;
        if (options->dataFolder.empty()) options->dataFolder = dataFolder.Path();

        Application application(*options, Gallery::AssetFolder());
        application.Start();
        Gallery::Open();
        application.RunInWindow();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kelvarin-gallery: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
