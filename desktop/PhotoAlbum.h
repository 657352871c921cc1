#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

/// The folder in which the player's photos are kept. It is made when the first one comes.
class PhotoAlbum {
public:
    explicit PhotoAlbum(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }

    /// Moves the photo in under a name that no file has yet, and answers with its new place. When that fails the
    /// photo stays where it was, and the album is as before.
    std::optional<std::filesystem::path> add(const std::filesystem::path& photo) const;

private:
    std::filesystem::path _folder;
};

} // namespace desktop
