/*
 * Mounts a tmpfs over a folder, in a mount namespace of the thread's own, so that a test can meet
 * a real full or read-only disk. Whichever step fails leaves its reason in _missing, and the
 * destructor then has nothing to unmount.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

/// Mounts of this thread's own, so that none is seen outside the process or outlives it.
const std::string& privateMounts() {
    // Being static, this runs once per process, on the thread of the first caller; later disks
    // reuse its outcome.
    static const std::string missing = []() -> std::string {
        if (unshare(CLONE_NEWNS) != 0)
            return failure("no mounts of our own");
        // A new namespace still passes mounts on to the old one where they are shared, so all of
        // them are made private first.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return failure("mounts that are not shared");
        return {};
    }();
    return missing;
}

} // namespace

SmallDisk::SmallDisk(std::string folder, int kibibytes)
    : _folder(std::move(folder)), _size("size=" + std::to_string(kibibytes) + "k"), _missing(privateMounts()) {
    fs::create_directories(_folder);
    if (_missing.empty() && mount("small", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, _size.c_str()) != 0)
        _missing = failure("a small disk");
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the disk are still open.
    if (_missing.empty())
        umount2(_folder.c_str(), MNT_DETACH);
}

std::set<std::string> SmallDisk::names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(_folder))
        names.insert(entry.path().filename());
    return names;
}

void SmallDisk::makeReadOnly() {
    // A remount sets the flags anew, so the earlier ones are repeated.
    if (mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, _size.c_str()) != 0)
        throw std::runtime_error(failure("a read-only disk"));
}

// Call this only when missing() is empty, or the file grows on the disk beneath the folder.
void SmallDisk::fill() {
    const int file = open(path("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        throw std::runtime_error(failure("a filler"));
    const std::array<char, 4096> block{};
    // Ends when a write fails for want of space: 256 KiB hold at most 64 of these blocks.
    while (write(file, block.data(), block.size()) > 0) {
    }
    close(file);
}
