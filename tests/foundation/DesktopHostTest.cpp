#include "FoundationTest.h"

#include "DesktopHost.h"
#include "ScopedVariable.h"
#include "services/ZorvSDK.h"

#include <sys/wait.h>

#include <fstream>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct ScriptedDialogs : desktop::Dialogs {
    void tell(const std::string& text, const std::string&) override { shown.push_back(text); }
    bool confirm(const std::string& question, const std::string&, const std::string&) override {
        shown.push_back(question);
        return shown.size() > 1;
    }
    std::vector<std::string> shown;
};

struct Desktop : FoundationTest {
    void SetUp() override {
        launch();
        host.emplace(dialogs, desktop::PhotoAlbum(album));
    }

    static ZorvSDK& sdk() { return *ZorvSDK::getInstance(); }

    /// As the photo pop-up does it.
    std::string savePhoto(const std::string& content) {
        const std::string name = sdk().getCaptureImgPath();
        device.data().write(name, content);
        sdk().flushCapturePicture(device.data().path(name));
        return device.data().path(name);
    }

    /// Puts a program on the PATH that notes its arguments, a line each, in "<name>.log".
    void install(const std::string& name, int exitCode) {
        home.write(name, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.log\"\nexit {}\n", exitCode));
        fs::permissions(home.path(name), fs::perms::owner_all);
    }

    /// Waits for the program to end, and leaves it to the host to clear it away.
    void finishProgram() {
        siginfo_t ended{};
        ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
        device.wait(1);
        EXPECT_EQ(waitpid(ended.si_pid, nullptr, WNOHANG), -1) << "it was left a zombie";
    }

    TempFolder home;
    const std::string album = home.path("My $(Pictures); 'new'");
    ScopedVariable path{"PATH", home.path()};
    ScriptedDialogs dialogs;
    std::optional<desktop::DesktopHost> host;
};

TEST_F(Desktop, EveryPhotoGetsAPlaceOfItsOwnInTheAlbum) {
    for (const char* photo : {"one", "two", "three"})
        EXPECT_FALSE(fs::exists(savePhoto(photo)));
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(album))
        kept.push_back(contentOf(file));
    EXPECT_THAT(kept, UnorderedElementsAre("one", "two", "three"));
    EXPECT_THAT(dialogs.shown, IsEmpty());
}

TEST_F(Desktop, ShareAndMailGetTheKeptPhotoAsOneArgument) {
    install("xdg-open", 0);
    install("xdg-email", 0);
    const std::string written = savePhoto("doll");
    const std::string kept = fs::directory_iterator(album)->path();

    sdk().share();
    finishProgram();
    sdk().shareToEmail(written);
    finishProgram();
    EXPECT_EQ(contentOf(home.path("xdg-open.log")), kept + "\n");
    EXPECT_THAT(contentOf(home.path("xdg-email.log")), EndsWith("--attach\n" + kept + "\n"));
    EXPECT_THAT(dialogs.shown, IsEmpty());
}

TEST_F(Desktop, AProgramThatIsMissingOrFailsLeavesWordWhereThePhotoIs) {
    install("xdg-email", 3);
    const std::string written = savePhoto("doll");
    sdk().share();
    sdk().shareToEmail(written);
    finishProgram();
    EXPECT_THAT(dialogs.shown, ElementsAre(HasSubstr(album), HasSubstr(album)));
}

TEST_F(Desktop, AnAlbumThatCannotBeWrittenIsReportedAndThePhotoIsNotLost) {
    std::ofstream(album) << "a file in its way";
    EXPECT_EQ(contentOf(savePhoto("doll")), "doll");
    EXPECT_THAT(dialogs.shown, ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Desktop, TheParentsPageNamesBothFoldersInEitherLanguage) {
    sdk().showParentsMail();
    setLanguage(Language::Chinese);
    sdk().showParentsMail();
    EXPECT_THAT(dialogs.shown, ElementsAre(HasSubstr("no ads"), HasSubstr("没有广告")));
    EXPECT_THAT(dialogs.shown, Each(AllOf(HasSubstr(album), HasSubstr(device.data().path()))));
}

TEST_F(Desktop, TheGameRunsOnAfterANoAndEndsAfterAYes) {
    // The dialogs say no the first time, and yes from then on.
    stage().timersOf(this).every("escape", 0.1f, [] { sdk().exitAD(); });
    app().run();
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

} // namespace
