#pragma once

#include <filesystem>

namespace kelvarin {

/// Keeps a second game out of a data folder, where the two would overwrite each other's saves. The system lets go of
/// the lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws when that fails or another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace kelvarin
