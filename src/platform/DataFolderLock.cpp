#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace kelvarin {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Failure("cannot make the data folder {}: {}", folder.string(), error.message());

    // The folder itself is locked, which works when it is read-only too. A browser that we start must not inherit it.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw Failure("cannot open the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

    if (errno == EWOULDBLOCK) {
        close(_descriptor);
        throw Failure("the game is already running with the data folder {}", folder.string());
    }
    Log::Warning("the data folder cannot be locked: {}", std::strerror(errno));
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

}  // namespace kelvarin
