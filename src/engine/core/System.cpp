/*
 * Asks SDL for folders and to open addresses; a folder that is not found throws, while an address
 * that fails gives false.
 */
#include "engine/core/System.h"

#include <memory>

#include <SDL.h>

#include "engine/core/Failure.h"

namespace kelvarin::System {

namespace {

std::filesystem::path TakePath(char* path, std::string_view what) {
    // The path is SDL's to free, which happens on return, once the result holds its own copy.
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned) throw Failure("cannot find {}: {}", what, SDL_GetError());
    return owned.get();
}

}  // namespace

std::filesystem::path ExecutableFolder() {
    return TakePath(SDL_GetBasePath(), "the game's own folder");
}

std::filesystem::path PreferenceFolder(const std::string& application) {
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a folder for saved games");
}

bool OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace kelvarin::System
