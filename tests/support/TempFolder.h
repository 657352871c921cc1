#pragma once

#include <string>

/// A new folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The full path of a name in it.
    std::string path(const std::string& name = "") const { return _path + "/" + name; }
    /// Writes a file, and the folders on the way to it.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string _path;
};
