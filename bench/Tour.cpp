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

void finishFrame() {
    app().present();
    glFinish();
}

void addFrame(ScreenCost& cost, double stepSeconds) {
    // As in play, where the frame before has left the caches warm.
    app().draw();
    finishFrame();
    const double drawing = secondsTaken([] { app().draw(); });
    cost.frames.push_back(stepSeconds + drawing + secondsTaken(finishFrame));
    cost.ownWork.push_back(stepSeconds + drawing - renderer().statistics().glSeconds);
    cost.mostDrawCalls = std::max(cost.mostDrawCalls, renderer().statistics().drawCalls);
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
        stage().runningScene()->runAction(call(open));
        child.wait(3);
        player.playUntil(WINDOW_ID_HALL);
    }
}

} // namespace

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double measureOneQuadFrame() {
    Device device;
    device.launch();
    view().setDesignSize(view().frameSize());
    auto* quad = make<Sprite>();
    const Bitmap picture(device.options().width, device.options().height, kWhite.withAlpha(254));
    quad->setPicture(Picture::whole(std::make_shared<Texture>(picture), 1));
    quad->setPosition(windowCenter());
    stage().runningScene()->addChild(quad);

    ScreenCost cost;
    while (cost.frames.size() < kFramesPerScreen)
        addFrame(cost, 0);
    return median(cost.frames);
}

std::map<std::string, ScreenCost> tourTheGame() {
    std::map<std::string, ScreenCost> costs;
    Device device;
    device.afterStep = [&](double seconds) {
        ScreenCost& cost = costs[OrdinaryPlayer::whereabouts()];
        cost.longestStep = std::max(cost.longestStep, seconds);
        if (++cost.steps % kStepsBetweenFrames == 2 && cost.frames.size() < kFramesPerScreen)
            addFrame(cost, seconds);
    };
    device.launch(createApplication());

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
