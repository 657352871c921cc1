#pragma once

#include "Launcher.h"
#include "PhotoAlbum.h"

namespace desktop {

/// Stands where the phone would: it asks before quitting, keeps, opens and mails photos, and has a page for parents.
/// It offers nothing for advertisements, videos, the network or analytics, which the game takes as a no.
/// Make it once the App exists, and let it go first.
class DesktopHost {
public:
    /// Says that another copy of the game has the data folder, and calls `then` once that has been read.
    static void sayAlreadyOpen(std::function<void()> then);

    explicit DesktopHost(PhotoAlbum album);

private:
    void showParentsPage();
    /// Whether the album has it now.
    bool keepPhoto(const std::filesystem::path& photo);
    void handPhotoTo(std::vector<std::string> command);

    PhotoAlbum _album;
    Launcher _launcher;
    /// Where the latest photo is now; empty when there is none.
    std::filesystem::path _photo;
};

} // namespace desktop
