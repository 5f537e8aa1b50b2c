/*
 * Reads whole files, and replaces files so that the target holds either its old content or all of
 * the new. The content goes to a temporary file beside the target, is flushed, and is then renamed
 * over it. A failed read gives an empty optional, a failed write gives false.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace kelvarin::Files {

namespace {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A write interrupted by a signal is tried again with the same rest. A short one removes
        // only what was taken: 10 bytes of 30 leave 20.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteAndFlush(const std::filesystem::path& file, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, content) && fsync(descriptor) == 0;
    // `close` stands first so that it runs even when the writing failed.
    return close(descriptor) == 0 && written;
}

/// Makes a rename last. Where that is refused, the old file may come back after a power cut, which is still whole.
void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    // SDL would open a folder, and crash on the size that it reports.
    if (std::error_code ignored; std::filesystem::is_directory(file, ignored)) return std::nullopt;
    size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> bytes(SDL_LoadFile(file.c_str(), &size), SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes.get()), size);
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // It lies in the target's own folder because a rename cannot cross file systems. Writes to the
    // same file share this name, so they must not overlap.
    const std::filesystem::path temporary = file.string() + ".tmp";
    // The rename waits for the flush; otherwise a power cut could leave the target's name on
    // incomplete content.
    if (!WriteAndFlush(temporary, content) || rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Warning("cannot write {}: {}", file.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    FlushFolder(file.parent_path());
    return true;
}

}  // namespace kelvarin::Files
