/*
 * Makes a uniquely named folder under the system's temporary directory and deletes its whole tree
 * on destruction, ignoring errors.
 */
#include "support/TempFolder.h"

#include <cstdlib>

#include "engine/core/Failure.h"

namespace kelvarin {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kelvarin-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so it needs a writable string.
    if (!mkdtemp(name.data())) throw Failure("cannot make {}", name);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace kelvarin
