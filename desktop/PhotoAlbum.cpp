#include "PhotoAlbum.h"

#include <fmt/chrono.h>

#include <ctime>

namespace fs = std::filesystem;

namespace desktop {

std::optional<fs::path> PhotoAlbum::add(const fs::path& photo) const {
    std::error_code error;
    fs::create_directories(_folder, error);

    const std::string stem = fmt::format("Hestrow-{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    for (int number = 1;; ++number) {
        const fs::path place = _folder / (number == 1 ? stem + ".jpg" : fmt::format("{}-{}.jpg", stem, number));
        // A taken place is passed over first, so that whatever a copy that fails leaves at a place is its own.
        if (fs::exists(place, error))
            continue;
        // Copied, not renamed: that never replaces a file, and works from one disk to another.
        if (fs::copy_file(photo, place, error)) {
            fs::remove(photo, error);
            return place;
        }
        if (error != std::errc::file_exists) {
            fs::remove(place, error);
            return std::nullopt;
        }
    }
}

} // namespace desktop
