#pragma once

#include <filesystem>

namespace desktop {

/// Keeps a second copy of the game off the data folder of one that runs. Each copy holds its progress in memory and
/// writes it whole, so two on one folder undo each other's. The lock is the kernel's, on the folder itself: it needs no
/// write, so a read-only folder is locked too, and it goes with the process however that ends. A folder that can't be
/// opened is not locked, and the game runs on it as ever.
class FolderLock {
public:
    /// Makes the folder if need be, as the game would.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another holds the folder: most likely a copy of the game that runs.
    bool isHeldElsewhere() const { return _heldElsewhere; }

private:
    int _folder = -1;
    bool _heldElsewhere = false;
};

} // namespace desktop
