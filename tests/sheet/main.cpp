/*
 * Draws the picture files named on the command line onto one PNG. Files are collected, each SVG is
 * read with its parts put in place and then checked by Misdrawn, the pictures are multiplied by
 * the palettes, and DrawSheet paints the result. A picture that cannot be read or would be drawn
 * wrongly is reported and counted but does not stop the run: the sheet is still written, and the
 * exit code tells of the faults. Other failures are thrown and end the program in main with a
 * message.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_ttf.h>

#include "BuildSettings.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SvgParts.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "sheet/Sheet.h"

namespace kelvarin::sheet {
namespace {

/// Reads pictures as the game does: the parts that one names by resource path come from the asset folder.
class PictureReader {
public:
    explicit PictureReader(std::filesystem::path assets) : _assets(std::move(assets)) {}

    /// The picture with its parts in place; throws for a file or a part that is missing or broken.
    std::string Read(const std::filesystem::path& file) const {
        const auto svg = Files::Read(file);
        if (!svg) throw Failure("cannot read it");
        return Inline(*svg);
    }

private:
    // Works from the inside out: a part has its own parts put in place first and is then
    // recoloured, so the palette given where it is used reaches the nested parts too. A throw from
    // any depth passes through Read to its caller.
    std::string Inline(std::string svg) const {
        return InlineSvgParts(std::move(svg), [this](std::string_view path, std::string_view palette) {
            // Resource paths carry no extension: Textures/UI/Card is read from
            // Textures/UI/Card.svg below the asset folder.
            const auto part = Files::Read(_assets / fmt::format("{}.svg", path));
            if (!part) throw Failure("it uses {}, which is not in {}", path, _assets.string());
            return Sprite::Recolor(Inline(*part), palette);
        });
    }

    std::filesystem::path _assets;
};

/// The files to show and the names to write under them: a folder gives every SVG below it, named by its path there.
std::vector<std::pair<std::filesystem::path, std::string>> Collect(const std::vector<std::filesystem::path>& inputs) {
    // Inputs keep the order they were given in, and a file reached through two of them is listed
    // twice.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const std::filesystem::path& input : inputs) {
        // Whatever is not a folder is taken as a file, even if it does not exist; that shows when
        // it is read. Its name is the bare stem, so ui/card.svg becomes "card".
        if (!std::filesystem::is_directory(input)) {
            files.emplace_back(input, input.stem().string());
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(input))
            if (entry.is_regular_file() && (entry.path().extension() == ".svg" || entry.path().extension() == ".png"))
                found.push_back(entry.path());
        // A directory iterator promises no order, so sorting keeps the sheet the same from run to
        // run.
        std::sort(found.begin(), found.end());
        // The path within the folder tells apart files of the same name: icons/gold.svg below the
        // input becomes "icons/gold".
        for (const std::filesystem::path& file : found)
            files.emplace_back(file, std::filesystem::relative(file, input).replace_extension().string());
    }
    return files;
}

/// LABEL:PALETTE, as in `普通:frame=#A98D77`.
Recolouring ParseRecolouring(std::string_view text) {
    // Just the first colon separates, so later ones stay in the palette. A missing or leading
    // colon is refused, while nothing after the colon is accepted as an empty palette.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        throw Failure("--palette: \"{}\" is not LABEL:class=colour ...", text);
    return {std::string(Trim(text.substr(0, colon))), std::string(Trim(text.substr(colon + 1)))};
}

// Splits at commas and throws at the first word that is not a colour. The order given is the order
// of the boxes from left to right.
std::vector<Color> ParseGrounds(std::string_view text) {
    std::vector<Color> grounds;
    for (const std::string_view word : Split(text, ',')) {
        const auto colour = Color::Parse(Trim(word));
        if (!colour) throw Failure("--grounds: \"{}\" is not a colour", word);
        grounds.push_back(*colour);
    }
    return grounds;
}

int Main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    std::filesystem::path output;
    std::filesystem::path assets;
    // Held as text for the parser and turned into colours after parsing, so it replaces the
    // default in Layout, which is the same colour.
    std::string grounds = "#FFF8E7";
    std::vector<std::string> palettes;
    std::string font(BuildSettings::font);
    Layout layout;
    CLI::App parser(
        "Draws SVG pictures, as the game would rasterise them, and PNG pictures on one PNG, each with its name below "
        "it.",
        "kelvarin-sheet");
    parser.add_option("FILES", inputs, "SVG or PNG files, or folders to take every SVG and PNG below")->required();
    parser.add_option("-o,--out", output, "The PNG to write")->required()->type_name("PNG");
    parser.add_option("--size", layout.size, "Each picture fits into a square this many pixels wide")
        ->capture_default_str()
        ->check(CLI::Range(8, 2400));
    parser.add_option("--grounds", grounds, "Colours to draw each picture on, side by side, separated by commas")
        ->capture_default_str();
    parser.add_option("--columns", layout.columns, "Cells a row; by default as many as fit into 1600 pixels");
    parser.add_option("--assets", assets, "Where the parts that pictures use are found; by default beside the program")
        ->type_name("DIR");
    parser
        .add_option("--palette", palettes,
                    "LABEL:class=colour ...; each picture is shown once in each palette given, the label after its "
                    "name, as the game recolours it")
        ->type_name("LABEL:PALETTE");
    parser.add_option("--font", font, "The font of the names")->capture_default_str();
    // Returns from Main for --help or wrong arguments, so nothing below runs with half-read
    // options.
    CLI11_PARSE(parser, argc, argv);
    layout.grounds = ParseGrounds(grounds);

    if (assets.empty()) {
        // SDL hands over this string, so it is freed here once copied into the path. Without a
        // base path the folder is "assets" in the working directory, and freeing null does
        // nothing.
        char* base = SDL_GetBasePath();
        assets = std::filesystem::path(base ? base : "") / "assets";
        SDL_free(base);
    }
    const PictureReader reader(assets);
    std::vector<Picture> pictures;
    int faults = 0;
    for (const auto& [file, name] : Collect(inputs)) {
        // Added before the file is read: if reading fails, the entry keeps its place and name with
        // an empty SVG, which the sheet shows crossed out.
        Picture& picture = pictures.emplace_back(Picture{name, {}, {}});
        // A PNG is passed on as a path, without the checks for SVGs.
        if (file.extension() == ".png") {
            picture.png = file;
            continue;
        }
        try {
            picture.svg = reader.Read(file);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: {}\n", file.string(), failure.what());
            ++faults;
            continue;
        }
        for (const std::string& finding : Misdrawn(picture.svg)) {
            fmt::print(stderr, "{}: {}\n", file.string(), finding);
            ++faults;
        }
    }
    // Reached when the inputs were all folders without pictures, since a file named directly gives
    // an entry even if unreadable.
    if (pictures.empty()) throw Failure("there is no SVG or PNG file in {}", inputs.front().string());
    // Three pictures in two palettes become six entries; with no palette the list stays as it is.
    if (!palettes.empty()) {
        std::vector<Recolouring> recolourings;
        recolourings.reserve(palettes.size());
        for (const std::string& palette : palettes) recolourings.push_back(ParseRecolouring(palette));
        pictures = Recolour(pictures, recolourings);
    }

    if (TTF_Init() != 0) throw Failure("cannot start the font library: {}", TTF_GetError());
    TTF_Font* face = TTF_OpenFont(font.c_str(), 20);
    if (!face) throw Failure("cannot open the font {}: {}", font, TTF_GetError());
    const Bitmap sheet = DrawSheet(pictures, layout, face);
    TTF_CloseFont(face);
    TTF_Quit();

    // A bare file name has an empty parent path, which names no folder to create.
    if (!output.parent_path().empty()) std::filesystem::create_directories(output.parent_path());
    sheet.SavePng(output);
    // The count is taken after recolouring, so each copy in a palette counts as a picture.
    fmt::print("{}: {} pictures, {}x{} pixels\n", output.string(), pictures.size(), sheet.Size().x, sheet.Size().y);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvarin::sheet

int main(int argc, char** argv) {
    try {
        return kelvarin::sheet::Main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "kelvarin-sheet: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
