// The program that players run, in a real window. A rehearsal on the simulated device says what each stage looks like
// and where to point, and the window's own pixels must then show that stage.

#include "GUI/HomeForm.h"
#include "VirtualDesktop.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kProgram = HESTROW_BUILD_DIR "/hestrow";
constexpr int kWidth = 800;
constexpr int kHeight = 450;
/// The rest may differ: clouds drift, hands point and the chore is chosen by chance.
constexpr float kAlike = 0.7f;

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

class RealWindow : public GameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(rehearse());
        ASSERT_TRUE(desktop.findWindow("Hestrow")) << game.output();
        ASSERT_TRUE(shows(title));
    }

    void rehearse() {
        const auto pixelOf = [](const Spot& spot) { return view().toPixel(spot.point().value_or(Vec2{})); };
        setWindow(kWidth, kHeight);
        launch();
        ASSERT_TRUE(child.waitUntil([] { return shown<HomeForm>(); }));
        child.wait(3);
        title = device.capture();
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

    /// Waits for the window to show a stage, and does `meanwhile` after each look.
    testing::AssertionResult shows(
        const Bitmap& stage, const std::function<void()>& meanwhile = [] {}) {
        Bitmap window;
        eventually([&] {
            window = desktop.screenshot();
            const bool isOver = likeness(stage, window) >= kAlike || game.hasEnded();
            if (!isOver)
                meanwhile();
            return isOver;
        });
        if (likeness(stage, window) >= kAlike)
            return testing::AssertionSuccess();
        window.savePng(HESTROW_BUILD_DIR "/real-window.png");
        return testing::AssertionFailure() << "The window, see real-window.png, shows a share of "
                                           << likeness(stage, window) << ". " << game.output();
    }

    std::string pointAt(Vec2 pixel) const {
        const Vec2 place = inWindow(pixel, desktop.screenshot());
        return fmt::format(" mousemove --window {{0}} {:.0f} {:.0f} ", place.x, place.y);
    }

    /// Each move is made again and again, for the button and the card can't be touched while they fly in.
    void startAndClockIn() {
        const auto start = [this] { desktop.act(pointAt(startButton) + "click 1"); };
        const auto swipe = [this] { desktop.act(pointAt(card) + "mousedown 1" + pointAt(clock) + "mouseup 1"); };
        ASSERT_TRUE(shows(clockIn, start));
        ASSERT_TRUE(shows(chore, swipe));
    }

    void expectCleanExit() {
        desktop.closeWindow();
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_EQ(game.output(), "");
    }

    VirtualDesktop desktop;
    Process game = desktop.start({kProgram, "--lang", "en", "--size", fmt::format("{}x{}", kWidth, kHeight)});
    Bitmap title, clockIn, chore;
    Vec2 startButton, card, clock;
};

TEST_F(RealWindow, IsPlayedWithTheMouseAndClosedInMidPlay) {
    ASSERT_NO_FATAL_FAILURE(startAndClockIn());
    desktop.act(pointAt(card) + "mousedown 1");
    expectCleanExit();
}

TEST_F(RealWindow, IsPlayedAfterAResizeAndAfterBeingHidden) {
    desktop.act("windowmove {0} 0 0 windowsize {0} 480 900");
    ASSERT_TRUE(shows(title));
    ASSERT_NO_FATAL_FAILURE(startAndClockIn());

    desktop.act("windowunmap --sync {0} windowsize {0} 1200 400 windowmap --sync {0}");
    EXPECT_TRUE(shows(chore));
    expectCleanExit();
}

TEST(RealProgram, SaysInOneSentenceThatThereIsNoGraphicsDriver) {
    const VirtualDesktop desktop;
    Process game = desktop.start({"LIBGL_DRIVERS_PATH=/nowhere", kProgram});
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("[^\n]*OpenGL ES 2\\.\n"));
}

} // namespace
