/*
 * Makes a folder with a unique name, which mkdtemp writes over the X's in _path itself, and
 * removes it at the end without throwing if that fails.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "hestrow-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("No temporary folder can be made");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}
