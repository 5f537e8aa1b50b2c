/*
 * Turns the command line into an Options value with CLI11. Each option hands its text to a small
 * parser of its own, which returns the typed value or throws a Failure that names the option.
 * Options that are not given keep their defaults.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/Screen.h"
#include "engine/core/Failure.h"
#include "engine/core/Strings.h"
#include "framework/Param.h"
#include "platform/Links.h"

namespace kelvarin {

namespace {

std::filesystem::path ParseFolder(const std::string& text) {
    // An empty path in Options stands for the default folder, so an empty argument is refused
    // instead of quietly choosing that.
    if (text.empty()) throw Failure("--data-dir: expected a folder");
    return text;
}

std::string ParseServer(std::string address) {
    if (!IsWebAddress(address) || address.find_first_of("?#") != std::string::npos)
        throw Failure("--server: expected an address such as https://game.example");
    // Cuts all slashes at the end, not just one: "host/play//" becomes "host/play".
    return address.erase(address.find_last_not_of('/') + 1);
}

Size2 ParseSize(const std::string& text) {
    if (const auto size = Screen::ParseSize(text)) return *size;
    throw Failure("--size: expected a window size such as 540x960, not \"{}\"", text);
}

std::uint32_t ParseSeed(const std::string& text) {
    if (const auto seed = ParseNumber<std::uint32_t>(text)) return *seed;
    throw Failure("--seed: expected a whole number from 0 to 4294967295, not \"{}\"", text);
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Kelvarin (凯尔瓦林), an idle and strategy role-playing game.", "kelvarin");
    parser.set_version_flag("--version", fmt::format("Kelvarin {}.{}", Param::version, Param::versionCode));

    // The callback runs later, inside parser.parse. It may hold the field by reference, since
    // options outlives the parser's work, but it needs its own copy of parse, a parameter that is
    // gone once add returns.
    const auto add = [&](const char* name, const char* value, const char* help, auto& field, auto parse) {
        parser
            .add_option_function<std::string>(
                name, [&field, parse](const std::string& text) { field = parse(text); }, help)
            ->type_name(value);
    };
    add("--data-dir", "DIR", "Keep saves in this folder", options.dataFolder, ParseFolder);
    add("--server", "URL", "Use this game server instead of the built-in one", options.server, ParseServer);
    add("--size", "WxH", "Open the window at this size", options.size, ParseSize);
    add("--seed", "N", "Start the random numbers from this seed", options.seed, ParseSeed);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which derives from CLI::ParseError, so
        // this handler must stand before the other one or they would be reported as errors.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Failure("{} (see --help)", error.what());
    }
    return options;
}

}  // namespace kelvarin
