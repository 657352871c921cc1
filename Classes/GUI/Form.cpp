/*
 * Holds what screens and pop-ups share: registration with UIManager from construction to
 * destruction, the back key, the hint timer, and panels that pop in and shrink away. Listening for
 * keys and tips waits until onEnter(), when a derived constructor has already set its flags. The
 * menu, the guide hand and the scene are looked up at each use rather than kept, as they can be
 * absent.
 */
#include "GUI/Form.h"

#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "services/GTools.h"
#include "services/Notifications.h"
#include "services/ZorvSDK.h"

using namespace engine;

namespace {

constexpr const char* kHintTimer = "hint";
constexpr int kClosingAction = 1001;
constexpr int kTouchBlockerZ = 10;

bool hidesBannerOnEntry(WINDOW_ID id) {
    return isOneOf(id, WINDOW_ID_LOADING, WINDOW_ID_HOME, WINDOW_ID_ALERT_DIALOG, WINDOW_ID_NAV_MENU,
                   WINDOW_ID_UI_GUIDE, WINDOW_ID_TAILOR, WINDOW_ID_DRESS_UP, WINDOW_ID_PICTURE, WINDOW_ID_NIGHT_SCENE,
                   WINDOW_ID_GAME_SCENE_LOADING, WINDOW_ID_PHOTO, WINDOW_ID_UNLOCK_ITEM, WINDOW_ID_WELLDONE,
                   WINDOW_ID_REWARD_SHOW, WINDOW_ID_TOY_REPAIR, WINDOW_ID_TOY);
}

bool backKeyGoesToMenu(WINDOW_ID id) {
    // Relies on enum order: an id placed between WINDOW_ID_HALL and WINDOW_ID_PICTURE goes back to
    // the menu too.
    return (id >= WINDOW_ID_HALL && id <= WINDOW_ID_PICTURE) ||
           isOneOf(id, WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_PREPARE_MATCH, WINDOW_ID_REWARD_SHOW, WINDOW_ID_TOY);
}

} // namespace

Form::Form(WINDOW_ID id) : _windowId(id) {
    UIManager::createForm(id, this);
    hideBanner();
}

Form::~Form() {
    UIManager::releaseForm(_windowId, this);
}

void Form::onEnter() {
    setListensForKeys(_listensForBackKey);
    if (_observesTips) {
        addUnlockTipsListenter();
        // Posts made while the form was off the stage went unheard, so it catches up at once.
        refreshTips();
    }
    if (hidesBannerOnEntry(_windowId))
        hideBanner();
}

void Form::onExit() {
    if (_observesTips)
        removeUnlockTipsListenter();
}

void Form::onKeyReleased(KeyEvent& event) {
    logDebug("Form::onKeyReleased   _ID={}", static_cast<int>(_windowId));
    if (event.key != Key::Back)
        return;
    // Stopped for every id, also for those that no branch below handles.
    event.stopped = true;
    if (backKeyGoesToMenu(_windowId)) {
        notifications().post(Notify::kGoBackMenu);
    } else if (isOneOf(_windowId, WINDOW_ID_PHOTO, WINDOW_ID_UNLOCK_ITEM, WINDOW_ID_BUY_SUCCESS)) {
        closeForm();
    } else if (isOneOf(_windowId, WINDOW_ID_LOADING, WINDOW_ID_HOME)) {
        playSound(RES_SOUND_ID_VOICE_GOODBYE);
        ZorvSDK::getInstance()->exitAD();
    }
}

Panel* Form::loadRoot(const std::string& file, int zOrder) {
    _root = loadLayout(file);
    addChild(_root, zOrder);
    if (_root->isStandIn()) {
        markAsStandIn();
        skipSoon();
    }
    return _root;
}

void Form::skipSoon() {
    timers().once("skip", kTapGuard, [this] { skip(); });
}

void Form::skip() {
    // By the time the timer fires the player may have moved on, so the form checks that it is
    // still the current screen.
    if (gameScene() && gameScene()->currentScreen() == this && _windowId != WINDOW_ID_HALL)
        navMenu()->showWayOut();
}

void Form::fillWindow(Node* backdrop) {
    GTools::autoLayoutNode(backdrop, AUTO_LAYOUT_SCALE, AUTO_LAYOUT_POSITION);
}

void Form::observe(const char* name, Callback handler) {
    notifications().observe(this, name, [handler = std::move(handler)](Object*) { handler(); });
}

GameScene* Form::gameScene() {
    return dynamic_cast<GameScene*>(stage().runningScene());
}

NavMenuForm* Form::navMenu() {
    return UIManager::findForm<NavMenuForm>(WINDOW_ID_NAV_MENU);
}

UIGuideForm* Form::guide() {
    return UIManager::findForm<UIGuideForm>(WINDOW_ID_UI_GUIDE);
}

void Form::showWinForm(WINDOW_ID id) {
    if (GameScene* scene = gameScene())
        scene->showWinForm(id);
}

void Form::blockTouches(float seconds) {
    if (NavMenuForm* menu = navMenu())
        menu->showTouchEnabledDelay(seconds);
}

void Form::showGuide(float seconds) {
    // Leaves at most one hint pending, timed from the latest call.
    cancelGuide();
    timers().once(kHintTimer, seconds, [this] {
        // Looked up when the time is up, as the hand may have gone since the hint was set.
        if (UIGuideForm* hand = guide())
            onScheduleGuide(*hand);
    });
}

void Form::cancelGuide() {
    hideGuideHand();
    timers().cancel(kHintTimer);
}

void Form::hideGuideHand() {
    if (UIGuideForm* hand = guide())
        hand->autoHideGuide();
}

void Form::showFormAction(Node* root, std::string_view panelName, float scale) {
    if (Node* panel = root->search(panelName)) {
        // Overshoots: from 0 to 1.05 and then to `scale`, 0.1 seconds each.
        panel->setScale(0);
        panel->runAction(sequence(scaleTo(0.1f, 1.05f), scaleTo(0.1f, scale)));
    }
}

void Form::closeFormAction(Node* root, bool removeForm, std::string_view panelName, Callback then) {
    // The stand-in for an unusable layout closes as a whole.
    const bool isWhole = root->isStandIn();
    Widget* panel = isWhole ? dynamic_cast<Widget*>(root) : getChildWidgetByName(root, panelName);
    // A second tap during the shrinking ends here, so `then` is not run twice.
    if (!panel || panel->hasAction(kClosingAction))
        return;
    // Or-ed, so that closing a mere panel later doesn't clear it.
    _closing |= removeForm;
    Node* leaving = removeForm ? this : isWhole ? root : panel->parent();
    panel->setEnabled(false);
    // Jumps to 0.8, swells to 1.05 and shrinks to nothing, 0.3 seconds in all.
    panel->setScale(0.8f);
    panel->runAction(sequence(scaleTo(0.1f, 1.05f), scaleTo(0.2f, 0), call([leaving, then = std::move(then)] {
                                  // Runs before the removal, which may destroy the form that
                                  // `then` relies on.
                                  if (then)
                                      then();
                                  leaving->removeFromParent();
                              })),
                     kClosingAction);
}

void Form::setFormTouchDisEnabled() {
    auto* blocker = make<Panel>(windowSize());
    // Takes touches without having a handler, so they stop here. Effects at kEffectZ are still
    // drawn above it.
    blocker->setTouchEnabled(true);
    addChild(blocker, kTouchBlockerZ);
}

void Form::playFanfare() {
    addParticleOnNode("particle/effect_quanbuwancheng.plist", this, windowCenter(), kEffectZ);
    playSound(RES_SOUND_ID_ALL_DONE);
}

void Form::finishStep() {
    // Without a menu the fanfare still plays.
    if (NavMenuForm* menu = navMenu())
        menu->showNext();
    playFanfare();
}

void Form::burstStars(Vec2 point) {
    // Children are placed in the form's own coordinates, while the point is a world one.
    addParticleOnNode("animation/effect_wancheng_star.plist", this, toLocal(point), kEffectZ);
}

void Form::reportToOpener(bool result) const {
    if (_subWindowCallback)
        _subWindowCallback(result);
}

void Form::refreshTips() {
    // Nothing to redraw at this level; a form that sets _observesTips does its work in an
    // override.
    logDebug("11");
}

void Form::addUnlockTipsListenter() {
    observe(Notify::kRefreshTips, [this] { refreshTips(); });
}

void Form::removeUnlockTipsListenter() {
    notifications().remove(this, Notify::kRefreshTips);
}
