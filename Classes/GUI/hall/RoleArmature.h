#pragma once

#include "anim/Skeleton.h"
#include "ui/Widget.h"

#include <functional>
#include <vector>

class DollRender;
struct Path;
struct Role;

enum ROLE_STATUS : int {
    ROLE_STATUS_NONE,
    ROLE_STATUS_WALK,
    ROLE_STATUS_READY, ///< At the end of a route.
    ROLE_STATUS_BAR,
};

/// What a character can do. config/RoleAction.json names each one's clip for it.
enum ROLE_ACTION : int {
    ROLE_ACTION_STAND,
    ROLE_ACTION_GLAD,
    ROLE_ACTION_SORRY,
    ROLE_ACTION_GREET,
    ROLE_ACTION_IDLE,
    ROLE_ACTION_PAY,
    ROLE_ACTION_LOOK_AROUND,
    ROLE_ACTION_YAWN,
    ROLE_ACTION_WALK_SORRY,
    ROLE_ACTION_WALK,
    ROLE_ACTION_WALK_GLAD,
    ROLE_ACTION_EAT,
    ROLE_ACTION_WISH,
    ROLE_ACTION_APPLAUD,
};

/// A child who visits the shop, standing on its origin. In the hall it walks in, waits under a bubble that shows the
/// doll it wishes for and, once served or refused, walks out. Other screens make their own and only play its actions.
class RoleArmature : public engine::Skeleton {
public:
    using TouchCallback = std::function<void(RoleArmature* sender, engine::TouchPhase phase)>;

    /// Null when there is no role.
    static RoleArmature* create(const Role* role, float scale);
    RoleArmature(const Role& role, float scale);
    bool init() override;

    const Role* role() const { return _role; }
    int getRoleStatus() const { return _status; }
    int getModuleID() const { return _moduleId; }
    void setModuleID(int id) { _moduleId = id; }

    // The wish

    int getDollModelID() const;
    int getDollColorID() const;
    int getDollTextureID() const;
    void setDollModelID(int id);
    void setDollColorID(int id);
    void setDollTextureID(int id);

    // Acting. An action that the tables lack is not played.

    /// An action that does not loop is followed by standing.
    void playAction(int id, engine::Loop loop);
    /// The same, after stopping whatever else the character was doing.
    void playAnimationById(int id, bool loop);
    void acceptOrder() { playAction(ROLE_ACTION_GLAD, engine::Loop::No); }
    void denyOrder() { playAction(ROLE_ACTION_SORRY, engine::Loop::No); }
    void playEatAnimation() { playAnimationById(ROLE_ACTION_EAT, true); }
    void stopEatAnimation() { playEatAnimation(); }
    void playGiveMoneyAnimation();
    /// Without an id there is nothing to play.
    static void playAnimation() {}
    void playRateStarAnimation(int stars);

    // The visit

    void setRoutes(int pathIn, int pathBack);
    /// A walk is refused while another goes on. With no such route the customer is at once where it leads: waiting
    /// where it stands, or gone.
    void startGo() { walk(_pathIn, false); }
    void startGoBack() { walk(_pathBack, true); }
    void startGoOutDoor();
    /// Ends a walk at once.
    void finishWalkInstance();
    /// Takes the visit up again after the hall was left, which stopped the customer's actions.
    void resumeVisit();

    /// Has shown its wish, and has been neither served nor refused.
    bool isWaiting() const { return _waiting; }
    /// Has been served or refused. That happens once: from then on it takes no taps and only leaves.
    bool isDismissed() const { return _outcome != Outcome::Open; }
    void happyAndGoBack() { dismiss(Outcome::Served); }
    void denyAndGoBack() { dismiss(Outcome::Refused); }

    void ready() { _status = ROLE_STATUS_READY; }
    /// Waits under the bubble.
    void idleAction();
    /// Waits without it.
    void waitAction();
    void finishJobAndGotoBar();

    // The bubble and taps

    void showDialog(int /*unused*/ = 0);
    void showCheckoutDialog();
    void hideDialog() { setOffered(_bubble, false); }
    void showTips() { setOffered(_tips, true); }
    void hideTips() { setOffered(_tips, false); }
    /// Hears of each finished tap while the customer stands ready.
    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }
    void setTouchEnable(bool enabled);
    engine::Widget* getBody() const { return _body; }

private:
    enum class Outcome { Open, Served, Refused };

    static void setOffered(engine::Widget* widget, bool offered);
    void onTouchCallback(engine::Widget* sender, engine::TouchPhase phase);
    void queueAction(int id);
    void repeatWhileIdle(std::function<void()> fidget);

    void walk(int route, bool back);
    void doAction();
    void turnFor(const Path& step);
    ROLE_ACTION gaitFor(const Path& step) const;
    void arrive();
    void dismiss(Outcome outcome);
    void fidgetWhileWaiting();

    const Role* _role;
    float _baseScale;
    int _moduleId = 0;

    engine::Widget* _body = nullptr;
    engine::Widget* _bubble = nullptr;
    engine::Widget* _dollPanel = nullptr;
    engine::Widget* _tips = nullptr;
    DollRender* _doll = nullptr;
    TouchCallback _touchCallback;

    ROLE_STATUS _status = ROLE_STATUS_NONE;
    Outcome _outcome = Outcome::Open;
    bool _waiting = false;
    int _pathIn = -1;
    int _pathBack = -1;
    bool _walkingBack = false;
    std::vector<Path*> _steps;
    std::size_t _nextStep = 0;
};
