#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace desktop {

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Closed in the programs that the game starts, which may outlive it.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0)
        _heldElsewhere = errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (_folder >= 0)
        close(_folder);
}

} // namespace desktop
