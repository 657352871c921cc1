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
    ~DesktopHost();

private:
    void showParentsPage();
    /// Where the game is to write the next photo: in the data folder, or where that can't take it, in a folder of
    /// the host's own among the system's temporary files.
    std::string placeForPhoto();
    /// Whether the album has it now.
    bool keepPhoto(const std::filesystem::path& photo);
    void handPhotoTo(std::vector<std::string> command);
    /// Removes the folder of the host's own, with what it holds.
    void removeSpareFolder();

    PhotoAlbum _album;
    Launcher _launcher;
    /// Where the latest photo is now; empty when there is none.
    std::filesystem::path _photo;
    /// Empty until a photo is to be written there.
    std::filesystem::path _spareFolder;
};

} // namespace desktop
