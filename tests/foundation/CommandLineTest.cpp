/*
 * Covers what happens before the game is up: reading the options, refusing to start without
 * content or a display, and finding the user's pictures folder. Options are parsed within the
 * test, with the output streams replaced by strings. The refusals need the real program, which is
 * run in a child process and judged by its exit code and its error output.
 */
#include "Options.h"
#include "ScopedVariable.h"
#include "System.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <unistd.h>

using namespace engine;
using namespace testing;

namespace {

struct CommandLine : Test {
    // Gives either the configuration or the exit code to leave with. The program's name goes in
    // front, as in a real argument list, and the streams are emptied so that they hold the words
    // of this call only.
    std::variant<AppConfig, int> parse(std::vector<const char*> words) {
        words.insert(words.begin(), "hestrow");
        out.str("");
        err.str("");
        return desktop::parseOptions(static_cast<int>(words.size()), words.data(), out, err);
    }

    /// Becomes the game, on a computer with no display.
    void runWithoutDisplay(const std::string& program) const {
        // Runs in the child process of a death test, so the test's own environment is untouched.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
            unsetenv(name);
        // Returns only if the program can't be started, and the death test then fails because
        // nothing exited.
        execl(program.c_str(), "hestrow", "--data-dir", folder.path().c_str(), nullptr);
    }

    std::ostringstream out;
    std::ostringstream err;
    TempFolder folder;
};

TEST_F(CommandLine, OptionsOverrideTheSystemsChoices) {
    const ScopedVariable language("LANG", "zh_CN.UTF-8");
    // The matcher names all eight fields in order, so it has to change whenever AppConfig gains or
    // loses one.
    EXPECT_THAT(std::get<AppConfig>(parse({})), FieldsAre(1280, 720, Language::Chinese, _, "", _, _, _));
    EXPECT_THAT(std::get<AppConfig>(parse({"--size", "800x600", "--lang", "en", "--data-dir", "my saves"})),
                FieldsAre(800, 600, Language::English, _, "my saves", _, _, _));
}

TEST_F(CommandLine, HelpSucceedsAndNonsenseIsNamed) {
    EXPECT_THAT(parse({"--help"}), VariantWith<int>(0));
    EXPECT_THAT(out.str(), HasSubstr("--size WxH"));

    // The first word is the one that the message must name. The last case is a width too large for
    // a 32-bit int.
    const std::vector<const char*> nonsense[] = {
        {"--fly"},          {"--lang", "fr"},        {"--size"},          {"--size", "800"},
        {"--size", "800x"}, {"--size", "800x600x2"}, {"--size", "0x600"}, {"--size", "99999999999x600"}};
    for (const auto& words : nonsense) {
        EXPECT_THAT(parse(words), VariantWith<int>(2)) << words.back();
        EXPECT_THAT(err.str(), HasSubstr(words.front()));
    }
}

TEST_F(CommandLine, WithoutContentOrADisplayTheGameSaysSoAndLeaves) {
    const std::string game = HESTROW_BUILD_DIR "/hestrow";
    EXPECT_EXIT(runWithoutDisplay(game), ExitedWithCode(1), "^There is no display[^\n]*\n$");

    // Alone in a new folder, the program has no res beside it. The display is missing here too,
    // yet the one line printed is about the content, so that is looked for first.
    std::filesystem::copy_file(game, folder.path("hestrow"));
    EXPECT_EXIT(runWithoutDisplay(folder.path("hestrow")), ExitedWithCode(1), "^[^\n]*no res folder[^\n]*\n$");
}

TEST_F(CommandLine, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const ScopedVariable home("HOME", "/home/mei");
    const ScopedVariable config("XDG_CONFIG_HOME", folder.path());
    // In turn: no setting, $HOME expanded in a path with a space, an absolute path without a final
    // newline, and a commented line followed by an empty value, which falls back to the default.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/home/mei/Pictures"},
        {"XDG_MUSIC_DIR=\"/music\"\nXDG_PICTURES_DIR=\"$HOME/图 片\"\n", "/home/mei/图 片"},
        {"XDG_PICTURES_DIR=\"/mnt/photos\"", "/mnt/photos"},
        {"#XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=", "/home/mei/Pictures"}};
    for (const auto& [settings, expected] : cases) {
        folder.write("user-dirs.dirs", settings);
        EXPECT_EQ(desktop::picturesFolder(), expected);
    }
}

} // namespace
