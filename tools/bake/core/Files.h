#pragma once

#include "core/Report.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Both throw when they fail.
std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);

/// Every file below `folder` with this ending, in order of name; none if there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension);

/// The parts of `text` between white space.
std::vector<std::string> words(std::string_view text);

/// A source file in memory, which can tell on which line a byte lies.
class SourceText {
public:
    explicit SourceText(const fs::path& path);

    const std::string& text() const { return _text; }
    Place placeAt(std::size_t offset) const;

private:
    std::string _file;
    std::string _text;
    std::vector<std::size_t> _lineStarts{0};
};

} // namespace bake
