#pragma once

#include "core/Service.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Finds the game's read-only files by name, and knows the folder that it may write to.
class Files : public Service<Files> {
public:
    /// Names are looked up below each of `roots` in turn.
    Files(std::vector<std::string> roots, std::string writableFolder);

    /// Looks into this folder of each root before any other.
    void addSearchPath(const std::string& folder);

    /// The full path of a file, or nothing when there is none.
    std::optional<std::string> locate(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;

    /// Logs that a file is missing or damaged, once for each file.
    void reportUnusable(const std::string& name);

    /// Ends with a slash.
    const std::string& writablePath() const { return _writablePath; }
    /// The full path of `name` in the writable folder, whose subfolders are made. Nothing when the name is empty or
    /// leads out of that folder.
    std::optional<std::string> prepareWritable(const std::string& name) const;

private:
    std::vector<std::string> _roots;
    std::vector<std::string> _searchPaths{""};
    std::string _writablePath;
    std::set<std::string> _reported;
};

inline Files& files() {
    return Files::current();
}

} // namespace engine
