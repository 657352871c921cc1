#include "DesktopHost.h"

#include "HostDialog.h"
#include "app/App.h"
#include "core/Files.h"
#include "core/HostBridge.h"
#include "core/Store.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

using namespace engine;
namespace fs = std::filesystem;

namespace desktop {
namespace {

struct Words {
    const char* english;
    const char* chinese;

    template <class... Arguments>
    std::string operator()(const Arguments&... arguments) const {
        return fmt::format(fmt::runtime(language() == Language::Chinese ? chinese : english), arguments...);
    }
};

constexpr Words kQuitQuestion{"Stop playing for now?", "要退出游戏吗？"};
constexpr Words kAlreadyOpen{"Hestrow is already open.", "Hestrow 已经打开了。"};
constexpr Words kParentsPage{
    "Hestrow shows no ads, sells nothing and never uses the network.\n\n{}\n\nPhotos are kept in:\n{}",
    "Hestrow 没有广告，没有内购，也不使用网络。\n\n{}\n\n照片保存在：\n{}"};
constexpr Words kSavedIn{"Progress is saved in:\n{}", "游戏进度保存在：\n{}"};
constexpr Words kNotSaved{"Progress is not being saved: {}.\nEarlier progress is kept in:\n{}",
                          "游戏进度没有保存：{}。\n之前的进度保存在：\n{}"};
constexpr Words kNeverSaved{"Progress is not being saved: {}.", "游戏进度没有保存：{}。"};
constexpr Words kPhotoKept{"The photo is saved in:\n{}", "照片保存在：\n{}"};
constexpr Words kPhotoNotKept{"The photo could not be saved in:\n{}", "照片无法保存到：\n{}"};
constexpr Words kNoProgram{"No program could take the photo. You will find it here:\n{}",
                           "没有程序能打开这张照片。照片在这里：\n{}"};

/// The game writes each photo under this name, below its writable folder or in the host's own, before it goes to the
/// album.
constexpr const char* kCaptureName = "photo.jpg";
/// Well above what a photo of the widest window takes.
constexpr std::uintmax_t kRoomForAPhoto = 4 << 20;
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

Words whyNotSaved(Store::Saving saving) {
    switch (saving) {
    case Store::Saving::FolderIsReadOnly: return {"the folder is read-only", "文件夹是只读的"};
    case Store::Saving::DiskIsFull: return {"the disk is full", "磁盘已满"};
    case Store::Saving::FolderIsNotAllowed:
        return {"Hestrow may not write in the folder", "Hestrow 无权写入这个文件夹"};
    default: return {"the folder can't be written", "文件夹无法写入"};
    }
}

void offer(const char* name, const char* signature, std::function<void()> request) {
    hostBridge().offer(name, signature, [request = std::move(request)](const auto&) {
        request();
        return HostValue{};
    });
}

/// In full, so that it can be found from anywhere and no program takes it for an option.
fs::path inFull(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

/// What the parents page says of the player's progress, which is kept in that folder.
std::string progressIn(const std::string& folder) {
    const Store::Saving saving = store().saving();
    if (saving == Store::Saving::Yes)
        return kSavedIn(folder);
    // A store that can't be written leaves no file of its own, so a file holds progress from before.
    std::error_code ignored;
    const std::string why = whyNotSaved(saving)();
    return fs::exists(store().path(), ignored) ? kNotSaved(why, folder) : kNeverSaved(why);
}

/// Whether the folder takes a new photo now.
bool takesAPhoto(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return !error && space.available >= kRoomForAPhoto && access(folder.c_str(), W_OK) == 0;
}

/// A new folder that only this user may enter, among the system's temporary files; empty when none can be made.
fs::path makeTemporaryFolder() {
    std::error_code error;
    const fs::path system = fs::temp_directory_path(error);
    if (error)
        return {};
    std::string pattern = (system / "hestrow-XXXXXX").string();
    return mkdtemp(pattern.data()) ? inFull(pattern) : fs::path();
}

} // namespace

void DesktopHost::sayAlreadyOpen(std::function<void()> then) {
    HostDialog::tell(kAlreadyOpen(), std::move(then));
}

DesktopHost::DesktopHost(PhotoAlbum album) : _album(std::move(album)) {
    offer("ExitAD", "()V", [] { HostDialog::confirm(kQuitQuestion(), [] { app().quit(); }); });
    offer("showParentsMail", "()V", [this] { showParentsPage(); });

    hostBridge().offer("getCaptureImgPath", "()Ljava/lang/String;", [this](const auto&) { return placeForPhoto(); });
    hostBridge().offer("flushCameraEnviroment", "(Ljava/lang/String;)Z",
                       [this](const std::vector<HostValue>& arguments) {
                           return HostValue{keepPhoto(std::get<std::string>(arguments.at(0)))};
                       });
    offer("share", "()V", [this] { handPhotoTo({"xdg-open"}); });
    // The path that comes with it is where the photo was before it went to the album.
    offer("sendEmail", kTakesText, [this] { handPhotoTo({"xdg-email", "--subject", "Hestrow", "--attach"}); });
}

DesktopHost::~DesktopHost() {
    removeSpareFolder();
}

void DesktopHost::showParentsPage() {
    const std::string progress = progressIn(inFull(files().writablePath()).string());
    HostDialog::tell(kParentsPage(progress, _album.folder().string()));
}

std::string DesktopHost::placeForPhoto() {
    if (takesAPhoto(files().writablePath()))
        return kCaptureName;
    if (_spareFolder.empty())
        _spareFolder = makeTemporaryFolder();
    // Without it the game is sent to the data folder, and says that the photo could not be written.
    return _spareFolder.empty() ? kCaptureName : (_spareFolder / kCaptureName).string();
}

bool DesktopHost::keepPhoto(const fs::path& photo) {
    const std::optional<fs::path> place = _album.add(photo);
    std::error_code ignored;
    if (place)
        _photo = inFull(*place);
    else
        _photo = fs::is_regular_file(photo, ignored) ? inFull(photo) : "";
    HostDialog::tell((place ? kPhotoKept : kPhotoNotKept)(_album.folder().string()));
    // The host's own folder holds nothing but a latest photo that the album refused.
    if (_photo.parent_path() != _spareFolder)
        removeSpareFolder();
    return place.has_value();
}

void DesktopHost::handPhotoTo(std::vector<std::string> command) {
    if (_photo.empty())
        return;
    command.push_back(_photo);
    _launcher.start(std::move(command), [photo = _photo.string()] { HostDialog::tell(kNoProgram(photo)); });
}

void DesktopHost::removeSpareFolder() {
    std::error_code ignored;
    if (!_spareFolder.empty())
        fs::remove_all(std::exchange(_spareFolder, {}), ignored);
}

} // namespace desktop
