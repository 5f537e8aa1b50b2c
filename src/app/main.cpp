/*
 * Runs the game with the parsed options, and turns an exception that reaches main into a message
 * on stderr and a failing exit code.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "app/Application.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = kelvarin::Options::Parse(argc, argv)) {
            kelvarin::Application application(*options);
            application.Start();
            application.RunInWindow();
        }
        // A request for help or the version also ends here, as a success without a game.
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kelvarin: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
