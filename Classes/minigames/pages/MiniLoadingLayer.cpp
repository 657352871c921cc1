/*
 * Holds a loading page for three seconds while a timer runs its dots, then puts the list in its
 * place.
 */
#include "pages/MiniLoadingLayer.h"

#include "MiniGTools.h"
#include "MiniHelpers.h"
#include "pages/MiniGame.h"

using namespace engine;
using namespace mini;

namespace {

constexpr float kLoadingSeconds = 3;
constexpr float kDotSeconds = 0.2f;
constexpr int kDotCount = 3;
constexpr const char* kDotTimer = "dots";

} // namespace

Scene* MiniLoadingLayer::createScene() {
    return make<Scene>(make<MiniLoadingLayer>());
}

void MiniLoadingLayer::createUI() {
    Widget* root = loadLayout("Minigames/Mini_UI_Loading.json");
    root->setTouchEnabled(true);
    addChild(root);
    findLocalized(root, "Image_Loading_Hand");
    findLocalized(root, "Image_Loading_Dot1");
    stretchToWindow(root->find("Image_Bg"));

    Node* card = root->find("Image_Loading");
    card->setPosition(windowCenter());
    if (miniTools().isNativeAdLoaded()) {
        card->setY(card->y() - card->height() / 2);
        miniTools().showLoadingNativeAd();
    }

    // Kept in order, since tick() shows them from the front.
    for (int dot = 1; dot <= kDotCount; ++dot) {
        loadingDots.push_back(root->find(fmt::format("Image_Loading_Dot{}", dot)));
        loadingDots.back()->setVisible(false);
    }

    runAction(sequence(delay(kLoadingSeconds), call([this] { onFinishLoadingCallbakc(); })));
    timers().every(kDotTimer, kDotSeconds, [this] { tick(); });
}

// Goes round 0, 1, 2 and 3 shown dots. At tickCount 6 the remainder is 2, so the first two dots
// show, and the third, met with shown at 0, is hidden.
void MiniLoadingLayer::tick() {
    int shown = tickCount++ % (kDotCount + 1);
    for (Node* dot : loadingDots)
        dot->setVisible(shown-- > 0);
}

void MiniLoadingLayer::onFinishLoadingCallbakc() {
    // The timer goes first, so that no tick comes while the scene is being replaced.
    timers().cancel(kDotTimer);
    miniTools().hideNativeAd();
    stage().replaceScene(MiniGame::createScene());
}
