#pragma once

#include "Engine.h"
#include "GUI/WidgetHelpers.h"
#include "GUI/WindowId.h"

class GameScene;
class NavMenuForm;
class UIGuideForm;

/// The base of every screen, dialog and pop-up: a layer that UIManager knows by its id, that answers the back key as
/// its id demands, and that brings a layout, a hint timer and rewarded videos.
///
/// A screen is built with make<T>(), whose init() loads the layout and wires it up.
class Form : public engine::Layer, public WidgetHelpers {
public:
    /// How long the player may hesitate before the guide hand helps.
    static constexpr float kHintDelay = 2;
    /// Above everything else on a screen.
    static constexpr int kEffectZ = 100;

    explicit Form(WINDOW_ID id);
    ~Form() override;

    /// A new scene that holds nothing but a new form of that class.
    template <std::derived_from<Form> Screen>
    static engine::Scene* scene() {
        return engine::make<engine::Scene>(engine::make<Screen>());
    }

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::KeyEvent& event) override;

    WINDOW_ID getWindowID() const { return _windowId; }
    /// The layout; null until it is loaded.
    engine::Panel* root() const { return _root; }

    /// What the back key does to the pop-ups that it may close.
    virtual void closeForm() {}
    /// Redraws what depends on coins and locks.
    virtual void refresh() {}
    virtual void refreshTips();

    // The game scene. Each is there for as long as a screen of that scene is running, and null outside it.

    static GameScene* gameScene();
    static NavMenuForm* navMenu();
    static UIGuideForm* guide();
    /// Leaves the present screen for another; nothing outside the game scene.
    static void showWinForm(WINDOW_ID id);
    /// Has the menu bar swallow every touch for a while.
    static void blockTouches(float seconds = kTapGuard);

    // Hints

    /// Hides the hand, and has onScheduleGuide() called after a while in place of any earlier hint.
    void showGuide(float seconds = kHintDelay);
    /// Hides the hand and forgets the pending hint.
    void cancelGuide();
    static void hideGuideHand();

    // Panels that open and close. `panelName` is looked for below `root`; nothing happens if it is not there.

    static void showFormAction(engine::Node* root, std::string_view panelName, float scale = 1);
    /// Shrinks the panel away, calls `then`, and removes this form, or else the panel's parent. A panel that is closing
    /// takes no touches and is not closed again.
    void closeFormAction(engine::Node* root, bool removeForm, std::string_view panelName, Callback then = {});
    /// Whether closeFormAction() has begun to remove this form.
    bool isClosing() const { return _closing; }
    /// From now on nothing of this form below z order 10 can be touched.
    void setFormTouchDisEnabled();

    // Rewarded videos. The key says what the player is to get; finishVideoWatch() receives it.

    void addVideoListener();
    void removeVideoListener();
    /// Asks the player first.
    void playVideo(const std::string& key, engine::Widget* asker = nullptr);
    void showRewardVideo(const std::string& key);
    /// Or else tells the player that there is none.
    void showRewardVideoIfReady(const std::string& key);
    virtual void watchVideoSuccess();
    virtual void finishVideoWatch(const std::string& /*key*/) {}

    void addOfferWallListener();
    void removeOfferWallListener();
    virtual void offerWallReward(int coins);

    /// Pushes the mini games over the scene. When they are left, a win is paid and shown, and `onReturn` is called.
    void playMiniGame(bool showAdOnLeaving, Callback onReturn = {});

    static void showBanner();
    static void hideBanner();
    static void showPopAD();

    // What a pop-up knows of whoever opened it

    Form* getOwnerForm() const { return _ownerForm; }
    void setOwnerForm(Form* owner) { _ownerForm = owner; }
    void setSubWindowCallback(std::function<void(bool)> callback) { _subWindowCallback = std::move(callback); }

    bool getIsFinishOperation() const { return _isFinishOperation; }
    void setIsFinishOperation(bool finished) { _isFinishOperation = finished; }
    void addUnlockTipsListenter();
    void removeUnlockTipsListenter();

protected:
    /// Loads the form's layout and adds it. Its widgets are then found with find<T>(name).
    engine::Panel* loadRoot(const std::string& file, int zOrder = 0);
    /// Lets play go on when an unusable layout leaves nothing to touch. A screen offers the menu bar's way out.
    virtual void skip();
    void skipSoon();
    /// Stretches a backdrop that was centred for 960 x 640 over the whole window.
    static void fillWindow(engine::Node* backdrop);
    /// Calls `handler` at each post of the name for as long as this form lives.
    void observe(const char* name, Callback handler);

    /// The player has hesitated: show what to do. Only called when there is a hand to show it with.
    virtual void onScheduleGuide(UIGuideForm& /*hand*/) {}

    /// Stars and confetti from the middle of the window, and the all-done jingle.
    void playFanfare();
    /// The fanfare, and the menu bar's arrow to the next step.
    void finishStep();
    /// A small ring of stars at a world point, without a sound.
    void burstStars(engine::Vec2 point);

    void reportToOpener(bool result) const;

    /// Overlays clear this in their constructor, to leave the back key to the screen beneath.
    bool _listensForBackKey = true;
    bool _observesTips = false;

private:
    static inline int _iVideoPlayCount = 0;

    WINDOW_ID _windowId;
    engine::Panel* _root = nullptr;
    Form* _ownerForm = nullptr;
    std::function<void(bool)> _subWindowCallback;
    std::string _rewardVideoKey;
    engine::Widget* _videoWidget = nullptr;
    bool _isFinishOperation = false;
    bool _closing = false;
};
