// The program that players run, in a real window. A rehearsal on the simulated device says what each stage looks like
// and where to point, and the window's own pixels must then show that stage.

#include "AlreadyOpen.h"
#include "AppDelegate.h"
#include "GUI/HomeForm.h"
#include "VirtualDesktop.h"
#include "support/GameTest.h"
#include "support/SmallDisk.h"

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = HESTROW_BUILD_DIR "/hestrow";
constexpr int kWidth = 800;
constexpr int kHeight = 450;
/// The rest may differ: clouds drift, hands point and the chore is chosen by chance.
constexpr float kAlike = 0.7f;
/// A stage that has come to rest.
constexpr float kStill = 0.95f;

/// Where a pixel of the rehearsal is in a window of another shape, which shows the whole game between bars.
Vec2 inWindow(Vec2 pixel, const Bitmap& window) {
    const Size size{static_cast<float>(window.width()), static_cast<float>(window.height())};
    const float scale = std::min(size.width / kWidth, size.height / kHeight);
    return size.center() + (pixel - Size{kWidth, kHeight}.center()) * scale;
}

/// The share of the rehearsal's picture that the window shows.
float likeness(const Bitmap& rehearsed, const Bitmap& window) {
    constexpr int kStride = 10;
    constexpr int kTolerance = 24;
    float samples = 0;
    float matches = 0;
    for (int row = kStride / 2; row < kHeight; row += kStride) {
        for (int column = kStride / 2; column < kWidth; column += kStride, ++samples) {
            const Vec2 place = inWindow({static_cast<float>(column), static_cast<float>(row)}, window);
            const Color a = rehearsed.at(column, row);
            const Color b = window.at(static_cast<int>(place.x), static_cast<int>(place.y));
            if (b.a != 0 && std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < kTolerance)
                ++matches;
        }
    }
    return matches / samples;
}

/// The program in a real window, beside its rehearsal on the simulated device.
class OnTheDesktop : public GameTest {
protected:
    /// Leaves the device on the title, which it has captured.
    void rehearseTitle() {
        setWindow(kWidth, kHeight);
        launch();
        ASSERT_TRUE(child.waitUntil([] { return shown<HomeForm>(); }));
        child.wait(3);
        title = device.capture();
    }

    static Vec2 pixelOf(const Spot& spot) { return view().toPixel(spot.point().value_or(Vec2{})); }

    /// Waits for the program's window to show a stage, and does `meanwhile` after each look.
    testing::AssertionResult shows(Process& program, const Bitmap& stage,
                                   const std::function<void()>& meanwhile = nullptr, float alike = kAlike) {
        if (!desktop.findWindowOf(program))
            return testing::AssertionFailure() << "The program shows no window. " << program.output();
        Bitmap window;
        eventually([&] {
            window = desktop.screenshot();
            const bool isOver = likeness(stage, window) >= alike || program.hasEnded();
            if (!isOver && meanwhile)
                meanwhile();
            return isOver;
        });
        if (likeness(stage, window) >= alike)
            return testing::AssertionSuccess();
        window.savePng(HESTROW_BUILD_DIR "/real-window.png");
        return testing::AssertionFailure() << "The window, see real-window.png, shows a share of "
                                           << likeness(stage, window) << ". " << program.output();
    }

    std::string pointAt(Vec2 pixel) const {
        const Vec2 place = inWindow(pixel, desktop.screenshot());
        return fmt::format(" mousemove --window {{0}} {:.0f} {:.0f} ", place.x, place.y);
    }

    void expectCleanExit(Process& program) {
        ASSERT_TRUE(desktop.findWindowOf(program));
        desktop.closeWindow();
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.output(), "");
    }

    VirtualDesktop desktop;
    Bitmap title;
};

class RealWindow : public OnTheDesktop {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(rehearse());
        ASSERT_TRUE(desktop.findWindow("Hestrow")) << game.output();
        ASSERT_TRUE(shows(game, title));
    }

    void rehearse() {
        ASSERT_NO_FATAL_FAILURE(rehearseTitle());
        startButton = pixelOf("Panel_2");
        child.tap("Panel_2");

        ASSERT_TRUE(child.waitToSee("Img_CheckIn_Page"));
        child.wait(1);
        clockIn = device.capture();
        card = pixelOf("Img_CheckIn_Page");
        clock = pixelOf("Img_CheckIn");
        child.drag("Img_CheckIn_Page", "Img_CheckIn");

        ASSERT_TRUE(child.waitUntil([] { return !Child::sees("Img_CheckIn_Page"); }));
        child.wait(1);
        chore = device.capture();
        device.shutDown();
        ASSERT_LT(std::max(likeness(title, clockIn), likeness(clockIn, chore)), kAlike - 0.2f) << "too alike to tell";
    }

    /// Each move is made again and again, for the button and the card can't be touched while they fly in.
    void startAndClockIn() {
        const auto start = [this] { desktop.act(pointAt(startButton) + "click 1"); };
        const auto swipe = [this] { desktop.act(pointAt(card) + "mousedown 1" + pointAt(clock) + "mouseup 1"); };
        ASSERT_TRUE(shows(game, clockIn, start));
        ASSERT_TRUE(shows(game, chore, swipe));
    }

    Process game = desktop.start({kProgram, "--lang", "en", "--size", fmt::format("{}x{}", kWidth, kHeight)});
    Bitmap clockIn, chore;
    Vec2 startButton, card, clock;
};

TEST_F(RealWindow, IsPlayedWithTheMouseAndClosedInMidPlay) {
    ASSERT_NO_FATAL_FAILURE(startAndClockIn());
    desktop.act(pointAt(card) + "mousedown 1");
    expectCleanExit(game);
}

TEST_F(RealWindow, IsPlayedAfterAResizeAndAfterBeingHidden) {
    desktop.act("windowmove {0} 0 0 windowsize {0} 480 900");
    ASSERT_TRUE(shows(game, title));
    ASSERT_NO_FATAL_FAILURE(startAndClockIn());

    desktop.act("windowunmap --sync {0} windowsize {0} 1200 400 windowmap --sync {0}");
    EXPECT_TRUE(shows(game, chore));
    expectCleanExit(game);
}

/// What each of the store's files holds, in short, and when it was written.
std::vector<std::string> storeIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        const fs::path file = fs::path(folder) / name;
        std::ifstream stream(file, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(stream), {}};
        std::error_code missing;
        files.push_back(fmt::format("{}: {} bytes, hash {:x}, written at {}", name, content.size(),
                                    std::hash<std::string>()(content),
                                    fs::last_write_time(file, missing).time_since_epoch().count()));
    }
    return files;
}

/// Copies of the program on one data folder, of which only the first may play.
class SecondCopy : public OnTheDesktop {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(rehearseTitle());
        device.launch(std::make_unique<desktop::AlreadyOpen>(createApplication()));
        child.wait(1);
        notice = device.capture();
        okButton = pixelOf("Btn_OK");
        device.shutDown();
        ASSERT_LT(likeness(title, notice), kAlike - 0.2f) << "too alike to tell";
    }

    Process start(const std::string& data) const {
        return desktop.start(
            {kProgram, "--lang", "en", "--size", fmt::format("{}x{}", kWidth, kHeight), "--data-dir", data});
    }

    /// It says that the game is open, and ends once that has been read.
    void isSentAway(Process& copy) {
        ASSERT_TRUE(shows(copy, notice, nullptr, kStill));
        desktop.act(pointAt(okButton) + "click 1");
        EXPECT_EQ(copy.exitCode(), 0);
        EXPECT_EQ(copy.output(), "");
    }

    TempFolder folders;
    /// Not there until the first copy makes it.
    const std::string folder = folders.path("hestrow");
    Bitmap notice;
    Vec2 okButton;
};

TEST_F(SecondCopy, OnTheSameFolderIsSentAwayUntouchedWhileTheFirstAndOneElsewherePlay) {
    Process first = start(folder);
    ASSERT_TRUE(shows(first, title));
    const auto store = storeIn(folder);
    Process second = start(folder);
    ASSERT_NO_FATAL_FAILURE(isSentAway(second));
    EXPECT_EQ(storeIn(folder), store);
    EXPECT_TRUE(shows(first, title));

    Process elsewhere = start(folders.path("elsewhere"));
    EXPECT_TRUE(shows(elsewhere, title));
    expectCleanExit(elsewhere);
    expectCleanExit(first);
}

TEST_F(SecondCopy, IsLetInOnceTheFirstIsKilled) {
    Process first = start(folder);
    ASSERT_TRUE(shows(first, title));
    Process second = start(folder);
    ASSERT_NO_FATAL_FAILURE(isSentAway(second));
    first.kill(SIGKILL);
    ASSERT_EQ(first.exitCode(), 128 + SIGKILL);

    Process third = start(folder);
    EXPECT_TRUE(shows(third, title));
    expectCleanExit(third);
}

TEST_F(SecondCopy, IsSentAwayFromAReadOnlyFolder) {
    SmallDisk disk(folder);
    if (!disk.missing().empty())
        GTEST_SKIP() << "No disk of its own: " << disk.missing();
    disk.makeReadOnly();
    Process first = start(folder);
    ASSERT_TRUE(shows(first, title));
    Process second = start(folder);
    ASSERT_NO_FATAL_FAILURE(isSentAway(second));
    EXPECT_TRUE(shows(first, title));

    ASSERT_TRUE(desktop.findWindowOf(first));
    desktop.closeWindow();
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_THAT(first.output(), HasSubstr("can't be written"));
}

TEST(RealProgram, SaysInOneSentenceThatThereIsNoGraphicsDriver) {
    const VirtualDesktop desktop;
    Process game = desktop.start({"LIBGL_DRIVERS_PATH=/nowhere", kProgram});
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), MatchesRegex("[^\n]*OpenGL ES 2\\.\n"));
}

} // namespace
