#pragma once

#include <set>
#include <string>

/// A small disk over a folder, of 256 KiB unless told, which a test can make read-only or fill up. The disk is seen by
/// this thread and those it starts, and goes with the process if not before. Where mounting is not allowed it is
/// missing, and `missing()` says why, so that the test can skip.
class SmallDisk {
public:
    explicit SmallDisk(std::string folder, int kibibytes = 256);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Empty when the disk is there.
    const std::string& missing() const { return _missing; }
    std::string path(const std::string& name) const { return _folder + "/" + name; }
    /// The names that it holds.
    std::set<std::string> names() const;

    void makeReadOnly();
    /// Writes a file that takes all the space left.
    void fill();

private:
    std::string _folder;
    std::string _size;
    std::string _missing;
};
