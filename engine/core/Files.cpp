/*
 * Looks files up by trying every search path below one root before going on to the next root; the
 * first regular file wins. read() and reportUnusable() both rely on locate(), while
 * prepareWritable() deals only with the writable folder.
 */
#include "core/Files.h"

#include "core/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

Files::Files(std::vector<std::string> roots, std::string writableFolder) : _roots(std::move(roots)) {
    std::error_code ignored;
    const fs::path folder = fs::absolute(std::move(writableFolder), ignored);
    fs::create_directories(folder, ignored);
    // Joining an empty name adds the closing slash.
    _writablePath = (folder / "").lexically_normal();
}

void Files::addSearchPath(const std::string& folder) {
    // A folder that is added again moves to the front instead of being listed twice.
    std::erase(_searchPaths, folder);
    _searchPaths.insert(_searchPaths.begin(), folder);
}

std::optional<std::string> Files::locate(const std::string& name) const {
    logDebug("Looking for {}", name);
    for (const std::string& root : _roots) {
        for (const std::string& folder : _searchPaths) {
            const fs::path path = fs::path(root) / folder / name;
            if (std::error_code ignored; fs::is_regular_file(path, ignored))
                return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    const auto path = locate(name);
    if (!path)
        return std::nullopt;
    std::ostringstream content;
    // An empty file sets the stream's fail bit, but str() still gives the empty text.
    content << std::ifstream(*path, std::ios::binary).rdbuf();
    return content.str();
}

void Files::reportUnusable(const std::string& name) {
    if (_reported.insert(name).second)
        logError("{} is {}", name, locate(name) ? "damaged" : "missing");
}

std::optional<std::string> Files::prepareWritable(const std::string& name) const {
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalizing first exposes names that climb out: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" is just "b".
    if (!relative.has_filename() || relative.is_absolute() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    const fs::path path = _writablePath / relative;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    return path;
}

} // namespace engine
