/*
 * Plays the game through a simulated child and gathers what each screen costs. The measuring hangs
 * on the device's afterStep hook: it files a step under the screen where that step ended and, on
 * some steps, times a frame of the game and then one of a single full-window picture. The rest
 * only steers play past the mini games, popups and days, while the hook fills one map.
 */
#include "Tour.h"

#include "AppDelegate.h"
#include "Entity/MessageList.h"
#include "GUI/AlertDialog.h"
#include "GUI/BuySuccessForm.h"
#include "GUI/UnlockItemForm.h"
#include "GUI/VideoGetGiftForm.h"
#include "GUI/VideoRewardForm.h"
#include "gfx/Renderer.h"
#include "services/Notifications.h"
#include "support/OrdinaryPlayer.h"
#include "support/moves/MiniGameMoves.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr int kDays = 8;
constexpr int kStepsBetweenFrames = 10;
constexpr std::size_t kFramesPerScreen = 100;

double secondsTaken(const std::function<void()>& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// glFinish blocks until GL has carried out its commands, so a time taken around this covers the
// drawing itself, not just handing it over.
void finishFrame() {
    app().present();
    glFinish();
}

struct FrameTime {
    double drawing = 0;
    double whole = 0;
};

FrameTime timeFrame(const std::function<void()>& draw) {
    // As in play, where the frame before has left the caches warm.
    draw();
    finishFrame();
    const double drawing = secondsTaken(draw);
    return {drawing, drawing + secondsTaken(finishFrame)};
}

/// The limit is taken right after each frame, so that both meet the machine in the same mood.
void addFrame(ScreenCost& cost, double stepSeconds, const Picture& quad) {
    const FrameTime frame = timeFrame([] { app().draw(); });
    cost.frames.push_back(stepSeconds + frame.whole);
    // A step of 2 ms and a draw of 3 ms, 1 ms of it in GL, make 4 ms. The statistics are read
    // before the quad's frame, which goes through the same renderer.
    cost.ownWork.push_back(stepSeconds + frame.drawing - renderer().statistics().glSeconds);
    cost.mostDrawCalls = std::max(cost.mostDrawCalls, renderer().statistics().drawCalls);

    const auto drawQuad = [&] { renderer().draw(quad, Rect::of(windowSize()), {}); };
    cost.quadFrames.push_back(timeFrame([&] { renderer().drawFrame(drawQuad); }).whole);
}

void visitMiniGames(Child& child, OrdinaryPlayer& player) {
    for (const auto game : {MINI_GAME_HIT_MOUSE, MINI_GAME_FIND_CAT, MINI_GAME_FISHING}) {
        player.favouriteGame = game;
        child.tapWhenReady("Img_MiniGame");
        child.waitUntil(isInMiniGames);
        player.playUntil([] { return !isInMiniGames(); });
        child.wait(2);
        child.tap("Panel_Dismiss");
    }
}

/// The ordinary player never opens these.
void visitPopups(Child& child, OrdinaryPlayer& player) {
    const std::function<void()> openers[] = {
        [] { AlertDialog::createDialog(MESSAGE_ID_EXIT_GAME, true)->show(); },
        [] { make<UnlockItemForm>(UNLOCK_KIND_MODEL, 4)->show(); }, [] { make<VideoRewardForm>()->show(); },
        [] { make<VideoGetGiftForm>()->show(); }, [] { notifications().post(Notify::kCapturePhoto); }};
    for (const auto& open : openers) {
        // Opened by an action of the running scene, not straight from here. The wait lets steps
        // pass before the player heads back to the hall.
        stage().runningScene()->runAction(call(open));
        child.wait(3);
        player.playUntil(WINDOW_ID_HALL);
    }
}

} // namespace

// Sorts its own copy. An even count gives the upper of the two middle values, so {1, 2, 3, 4}
// gives 3; an empty list gives 0.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

std::map<std::string, ScreenCost> tourTheGame() {
    std::map<std::string, ScreenCost> costs;
    Device device;
    Picture quad;
    device.afterStep = [&](double seconds) {
        ScreenCost& cost = costs[OrdinaryPlayer::whereabouts()];
        cost.longestStep = std::max(cost.longestStep, seconds);
        // Counted per screen: steps 2, 12, 22 and so on draw a frame, up to the hundredth at step
        // 992. A screen's first step draws none.
        if (++cost.steps % kStepsBetweenFrames == 2 && cost.frames.size() < kFramesPerScreen)
            addFrame(cost, seconds, quad);
    };
    device.launch(createApplication());
    quad =
        Picture::whole(std::make_shared<Texture>(Bitmap(device.options().width, device.options().height, kWhite)), 1);

    Child child(device);
    OrdinaryPlayer player(child);
    visitMiniGames(child, player);
    player.playUntil(WINDOW_ID_HALL);
    player.playUntil([] { return OrdinaryPlayer::whereabouts() == "hall-open"; });
    visitPopups(child, player);
    for (int day = 1; day <= kDays; ++day)
        player.finishDay();
    return costs;
}
