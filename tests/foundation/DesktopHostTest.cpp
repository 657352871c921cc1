/*
 * Exercises the desktop's side of the game: keeping photos in an album, handing them to other
 * programs, the parents' page, the question before quitting, and the notice that a second copy
 * shows. Desktop drives the host through ZorvSDK on an empty scene, while DesktopPhoto goes
 * through the real photo pop-up. Both launch the game first and create the host afterwards, and
 * drop that host before launching again. Folders, PATH and TMPDIR point to temporary places, so
 * results can be read from files, from the labels on screen and from programs that log their
 * arguments. Tests that need a full or read-only disk are skipped where none can be had.
 */
#include "FoundationTest.h"

#include "AlreadyOpen.h"
#include "DesktopHost.h"
#include "FolderLock.h"
#include "GUI/AlertDialog.h"
#include "GUI/workshop/PhotoForm.h"
#include "HostDialog.h"
#include "ScopedVariable.h"
#include "services/Player.h"
#include "services/ZorvSDK.h"
#include "support/Child.h"
#include "support/GameTest.h"
#include "support/SmallDisk.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>
#include <tuple>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// A file that is missing or can't be opened reads as empty.
std::string contentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What the dialogs on screen say.
std::vector<std::string> shown() {
    std::vector<std::string> texts;
    for (const Text* label : Child::lookForAll<Text>())
        texts.push_back(label->text());
    return texts;
}

/// Whether the app would step on, or has been asked to quit.
bool runsOn() {
    // If the app has been asked to quit, run() returns before the timer fires and stepped stays
    // false. Otherwise the timer notes the step and quits, so that run() comes back in either
    // case.
    bool stepped = false;
    stage().timersOf(&stepped).once("close", 0, [&] {
        stepped = true;
        app().quit();
    });
    app().run();
    return stepped;
}

struct Desktop : FoundationTest {
    // Also called by tests that need a fresh launch; they reset the host before it.
    void SetUp() override {
        launch();
        host.emplace(desktop::PhotoAlbum(album));
    }

    static ZorvSDK& sdk() { return *ZorvSDK::getInstance(); }

    /// As the photo pop-up does it. Notes whether the album kept it.
    std::string savePhoto(const std::string& content) {
        // The photo is first written to the data folder and then offered to the album. The path
        // returned is that of this first file, which is gone once the album has taken it.
        const std::string name = sdk().getCaptureImgPath();
        device.data().write(name, content);
        albumKeptIt = sdk().flushCapturePicture(device.data().path(name));
        return device.data().path(name);
    }

    /// Puts a program on the PATH that notes its arguments, a line each, in "<name>.log".
    void install(const std::string& name, int exitCode) {
        // $0 is the script's own path, so the log lands beside it. One line for each argument
        // shows whether a path with spaces arrived whole.
        home.write(name, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.log\"\nexit {}\n", exitCode));
        fs::permissions(home.path(name), fs::perms::owner_all);
    }

    /// Waits for the program to end, and leaves it to the host to clear it away.
    void finishProgram() {
        siginfo_t ended{};
        // WNOWAIT waits for the end without collecting the child, which is left to the host during
        // the second that follows. After that waitpid must find no child, hence -1. As any child
        // will do for waitid, only one program may be running at this point.
        ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
        device.wait(1);
        EXPECT_EQ(waitpid(ended.si_pid, nullptr, WNOHANG), -1) << "it was left a zombie";
    }

    // Declared before the album and the PATH, which are both built from its path.
    TempFolder home;
    // Spaces, quotes, a semicolon and $( ) would come apart or be run if the path ever went
    // through a shell.
    const std::string album = home.path("My $(Pictures); 'new'");
    // Nothing but this folder is searched, so a test finds the programs it has installed and no
    // real ones.
    ScopedVariable path{"PATH", home.path()};
    Child child{device};
    std::optional<desktop::DesktopHost> host;
    bool albumKeptIt = false;
};

TEST_F(Desktop, EveryPhotoGetsAPlaceOfItsOwnInTheAlbum) {
    for (const char* photo : {"one", "two", "three"}) {
        EXPECT_FALSE(fs::exists(savePhoto(photo)));
        EXPECT_TRUE(albumKeptIt);
    }
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(album))
        kept.push_back(contentOf(file));
    EXPECT_THAT(kept, UnorderedElementsAre("one", "two", "three"));
    // None of the notices has been answered, so all three are still open.
    EXPECT_THAT(shown(), AllOf(SizeIs(3), Each(AllOf(HasSubstr("The photo is saved in"), HasSubstr(album)))));
}

TEST_F(Desktop, ShareAndMailGetTheKeptPhotoAsOneArgument) {
    install("xdg-open", 0);
    install("xdg-email", 0);
    const std::string written = savePhoto("doll");
    // The album holds just this one file.
    const std::string kept = fs::directory_iterator(album)->path();

    sdk().share();
    finishProgram();
    // Is given the path of the first file, which has moved to the album by now. The log must show
    // where the photo is kept instead.
    sdk().shareToEmail(written);
    finishProgram();
    EXPECT_EQ(contentOf(home.path("xdg-open.log")), kept + "\n");
    EXPECT_THAT(contentOf(home.path("xdg-email.log")), EndsWith("--attach\n" + kept + "\n"));
    EXPECT_THAT(shown(), ElementsAre(HasSubstr("The photo is saved in")));
}

TEST_F(Desktop, AProgramThatIsMissingOrFailsLeavesWordWhereThePhotoIs) {
    install("xdg-email", 3);
    const std::string written = savePhoto("doll");
    sdk().share();
    // Sharing finds no program at all and mailing finds one that ends with 3; both lead to the
    // same notice. Only the mail program leaves a child to wait for.
    sdk().shareToEmail(written);
    finishProgram();
    const auto noProgram = AllOf(HasSubstr("No program"), HasSubstr(album));
    EXPECT_THAT(shown(), UnorderedElementsAre(HasSubstr("The photo is saved in"), noProgram, noProgram));
}

TEST_F(Desktop, AnAlbumThatCannotBeWrittenIsReportedAndThePhotoIsNotLost) {
    // A plain file of that name keeps the album folder from being made. The photo then stays where
    // it was first written.
    std::ofstream(album) << "a file in its way";
    EXPECT_EQ(contentOf(savePhoto("doll")), "doll");
    EXPECT_FALSE(albumKeptIt);
    EXPECT_THAT(shown(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Desktop, APhotoThatDoesNotFitOnTheDiskLeavesNothingInTheAlbum) {
    const SmallDisk disk(album);
    if (!disk.missing().empty())
        GTEST_SKIP() << "No disk of its own: " << disk.missing();
    const std::string photo(400'000, 'x');
    EXPECT_EQ(contentOf(savePhoto(photo)), photo);
    EXPECT_FALSE(albumKeptIt);
    // A copy that breaks off halfway must not leave its beginning behind.
    EXPECT_TRUE(fs::is_empty(album));
    EXPECT_THAT(shown(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Desktop, TheParentsPageNamesBothFoldersInEitherLanguage) {
    for (const auto& [language, promise] : {std::pair{Language::English, "no ads"}, {Language::Chinese, "没有广告"}}) {
        setLanguage(device.options().language = language);
        sdk().showParentsMail();
        child.wait(0.5f);
        device.shoot("parents-page");
        EXPECT_THAT(shown(), ElementsAre(AllOf(HasSubstr(promise), HasSubstr(album), HasSubstr(device.data().path()))));
        // The page has to go before the next round, which expects to find a single one.
        child.tap("Btn_OK");
        EXPECT_THAT(shown(), IsEmpty());
    }
}

TEST_F(Desktop, TheParentsPageSaysWhyProgressIsNotSavedAndWhereEarlierProgressIsKept) {
    // One way for the data folder to refuse writing. With earlier set, the game has run there
    // before, and only then may the page name that folder.
    struct Disk {
        bool earlier;
        void (SmallDisk::*close)();
        const char* shot;
        std::string english;
        std::string chinese;
    };
    for (const auto& [earlier, close, shot, english, chinese] :
         {Disk{false, &SmallDisk::makeReadOnly, "parents-page-read-only", "not being saved: the folder is read-only.",
               "没有保存：文件夹是只读的。"},
          Disk{false, &SmallDisk::fill, "parents-page-full", "not being saved: the disk is full.",
               "没有保存：磁盘已满。"},
          Disk{true, &SmallDisk::makeReadOnly, "parents-page-earlier",
               "not being saved: the folder is read-only.\nEarlier progress is kept in:\n" + device.data().path(),
               "没有保存：文件夹是只读的。\n之前的进度保存在：\n" + device.data().path()}}) {
        SmallDisk disk(device.data().path());
        if (!disk.missing().empty())
            GTEST_SKIP() << "No disk of its own: " << disk.missing();
        host.reset();
        // Lets the game run once while the disk still takes files, then ends it, so that progress
        // is there before the disk is closed.
        if (earlier) {
            SetUp();
            host.reset();
            device.shutDown();
        }
        (disk.*close)();
        SetUp();
        EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("can't be written")));
        for (const auto& [language, words] : {std::pair{Language::English, english}, {Language::Chinese, chinese}}) {
            setLanguage(device.options().language = language);
            sdk().showParentsMail();
            child.wait(0.5f);
            device.shoot(shot);
            // Stops the test when there is not exactly one label, as the next line reads the
            // first.
            ASSERT_THAT(shown(), ElementsAre(AllOf(HasSubstr(words), HasSubstr(album))));
            EXPECT_EQ(shown().front().find(device.data().path()) != std::string::npos, earlier) << shot;
            child.tap("Btn_OK");
        }
    }
}

TEST_F(Desktop, OnlyAYesEndsTheGame) {
    for (const bool yes : {false, true}) {
        // A Yes ends the app, so each answer gets a launch of its own.
        host.reset();
        SetUp();
        sdk().exitAD();
        // Back closes the question without quitting, and the question can then be asked again. In
        // the round that answers No, the app still running at the end vouches for both.
        child.pressBack();
        EXPECT_THAT(shown(), IsEmpty());

        sdk().exitAD();
        child.wait(0.5f);
        device.shoot("quit-question");
        child.tap(yes ? "Btn_Yes" : "Btn_No");
        EXPECT_THAT(shown(), IsEmpty());
        EXPECT_EQ(runsOn(), !yes);
    }
}

TEST(SecondCopy, SaysInEitherLanguageThatHestrowIsOpenAndEndsOnceThatIsRead) {
    Device device;
    Child child{device};
    for (const auto& [language, words, byEscape] : {std::tuple{Language::English, "Hestrow is already open.", false},
                                                    {Language::Chinese, "Hestrow 已经打开了。", true}}) {
        device.options().language = language;
        // The notice wraps the real application and is closed once by its button and once by the
        // Back key. Either way the app must not step on afterwards.
        device.launch(std::make_unique<desktop::AlreadyOpen>(createApplication()));
        child.wait(0.5f);
        device.shoot("already-open");
        EXPECT_THAT(shown(), ElementsAre(words));
        byEscape ? child.pressBack() : child.tap("Btn_OK");
        EXPECT_FALSE(runsOn());
    }
}

TEST(SecondCopy, IsLetInThoughAProgramThatTheFirstStartedLivesOn) {
    const TempFolder data;
    pid_t program = 0;
    {
        // Started while the lock is held, the program would inherit any descriptor not marked
        // close-on-exec. A lock living on in such a descriptor would outlast this block, and the
        // next copy would be turned away for as long as the program runs.
        const desktop::FolderLock first(data.path());
        // As the host starts a program.
        std::string sleep = "sleep";
        std::string seconds = "60";
        std::array<char*, 3> words{sleep.data(), seconds.data(), nullptr};
        ASSERT_EQ(posix_spawnp(&program, words[0], nullptr, nullptr, words.data(), environ), 0);
        // The lock counts as held elsewhere even for a second one in the same process.
        EXPECT_TRUE(desktop::FolderLock(data.path()).isHeldElsewhere());
    }
    EXPECT_FALSE(desktop::FolderLock(data.path()).isHeldElsewhere());
    // The program would sleep for a minute, so it is ended here and collected.
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
}

/// The photo pop-up of the real game, on the desktop's host, with a temporary folder of its own.
struct DesktopPhoto : GameTest {
    // May be called again for another round: the old host goes before the game is entered anew,
    // and a new one is made once the picture window is open. The new host has not yet told where
    // photos are kept, so its first save says so again.
    void openPhoto() {
        host.reset();
        setWindow(960, 640);
        enterGame();
        Player::getInstance()->dollModelId = 1;
        Player::getInstance()->dollColorId = 7;
        goTo(WINDOW_ID_PICTURE);
        host.emplace(desktop::PhotoAlbum(album));
        child.tap("Img_Photo");
        child.waitUntil([] { return shown<PhotoForm>(); });
        child.wait(0.5f);
    }

    void save() {
        child.tap("Btn_Photos");
        child.wait(0.5f);
    }

    /// What the host's topmost notice says; empty when there is none.
    static std::string hostSays() {
        // The game's labels are on screen as well. A label counts as the host's only if one of its
        // ancestors is a HostDialog.
        for (const Text* label : Child::lookForAll<Text>()) {
            for (const Node* node = label; node; node = node->parent()) {
                if (dynamic_cast<const desktop::HostDialog*>(node))
                    return label->text();
            }
        }
        return "";
    }

    /// Answers the host's notice, and tells which of the game's messages it covered; 0 when none.
    int answerTheHost() {
        child.tap("Btn_OK");
        child.wait(0.5f);
        const AlertDialog* notice = shown<AlertDialog>();
        return notice ? notice->getMsgID() : 0;
    }

    // A folder that is missing, or a file in its place, counts as 0 instead of throwing, since the
    // album need not exist before the first save.
    static int photosIn(const fs::path& folder) {
        std::error_code ignored;
        const auto files = fs::directory_iterator(folder, ignored);
        return static_cast<int>(std::distance(begin(files), end(files)));
    }

    TempFolder home;
    const std::string album = home.path("Pictures");
    TempFolder temporary;
    // Has to follow the folder it names, and lets the tests see whatever is left among temporary
    // files.
    ScopedVariable temporaryFolder{"TMPDIR", temporary.path()};
    std::optional<desktop::DesktopHost> host;
};

TEST_F(DesktopPhoto, TheFirstSaveSaysWhereThePhotoIsKeptInEitherLanguage) {
    for (const auto& [language, words] :
         {std::pair{Language::English, "The photo is saved in:\n"}, {Language::Chinese, "照片保存在：\n"}}) {
        setLanguage(language);
        openPhoto();
        save();
        device.shoot("photo-kept");
        EXPECT_EQ(hostSays(), words + album);
        EXPECT_EQ(answerTheHost(), 0);
        // The game's own word comes at the second press, and the host's not again.
        save();
        device.shoot("photo-kept-saved-again");
        EXPECT_EQ(hostSays(), "");
        EXPECT_NE(shown<AlertDialog>(), nullptr);
        child.tap("Btn_OK");
    }
    // Two rounds of two presses leave two photos, so pressing again for the same picture adds no
    // second copy.
    EXPECT_EQ(photosIn(album), 2);
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST_F(DesktopPhoto, ADataFolderThatTakesNoPhotoLeavesItToTheTemporaryFolderWhichKeepsNoCopy) {
    // Large enough for any photo until it is closed.
    constexpr int kKibibytes = 16 << 10;
    for (const auto& [close, shot] : {std::pair{&SmallDisk::makeReadOnly, "photo-kept-read-only-data"},
                                      {&SmallDisk::fill, "photo-kept-full-data"}}) {
        SCOPED_TRACE(shot);
        SmallDisk disk(device.data().path(), kKibibytes);
        if (!disk.missing().empty())
            GTEST_SKIP() << "No disk of its own: " << disk.missing();
        (disk.*close)();
        // Listed after closing the disk, so that whatever filled it is not taken for something the
        // photo left behind.
        const std::set<std::string> names = disk.names();
        const int kept = photosIn(album);
        openPhoto();
        EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("can't be written")));
        save();
        device.shoot(shot);
        EXPECT_THAT(hostSays(), HasSubstr("The photo is saved in"));
        EXPECT_EQ(answerTheHost(), 0);
        // The first round starts from an album that is not there yet, the second from one photo.
        EXPECT_EQ(photosIn(album), kept + 1);
        EXPECT_EQ(disk.names(), names);
        EXPECT_TRUE(fs::is_empty(temporary.path()));
    }
}

TEST_F(DesktopPhoto, APhotoThatTheAlbumRefusesStaysInTheTemporaryFolderOnlyWhileTheGameRuns) {
    SmallDisk disk(device.data().path());
    if (!disk.missing().empty())
        GTEST_SKIP() << "No disk of its own: " << disk.missing();
    disk.makeReadOnly();
    // With the data folder read-only and the album blocked by a file, the temporary folder holds
    // the only copy.
    std::ofstream(album) << "a file in its way";
    openPhoto();
    EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("can't be written")));
    save();
    EXPECT_THAT(hostSays(), HasSubstr("could not be saved"));
    EXPECT_EQ(answerTheHost(), 0);
    EXPECT_EQ(photosIn(temporary.path()), 1);

    // The copy lasts as long as the host, and dropping the host clears it away.
    host.reset();
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

} // namespace
