/*
 * Reads and writes whole files, lists folders in a repeatable order, splits text into words and
 * turns byte offsets into line numbers.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    // Flushed here so that a late failure, such as a full disk, is seen by the check below and not
    // lost when the stream closes.
    out << bytes << std::flush;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps runs alike, including which of two equal ids
    // in the kit comes first.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

SourceText::SourceText(const fs::path& path) : _file(path.string()), _text(readFile(path)) {
    for (auto end = _text.find('\n'); end != std::string::npos; end = _text.find('\n', end + 1))
        _lineStarts.push_back(end + 1);
}

Place SourceText::placeAt(std::size_t offset) const {
    const auto next = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), offset);
    return {_file, static_cast<int>(next - _lineStarts.begin())};
}

} // namespace bake
