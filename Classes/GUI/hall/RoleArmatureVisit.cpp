// A customer's visit to the hall: the way in, the wait and the way out.

#include "GUI/hall/RoleArmature.h"

#include "Engine.h"
#include "Entity/PathList.h"
#include "services/GTools.h"
#include "services/Notifications.h"

#include <array>

using namespace engine;

namespace {

/// The values of a step's Action. Any other only waits.
enum StepAction : int { kPlace, kWalk, kStand, kOpenDoor, kCloseDoor };

constexpr float kPointsPerSecond = 100;
constexpr float kFidgetInterval = 10;
constexpr float kFarewellSeconds = 1;
// Marks the repeating fidget, so that it can be stopped without ending the character's other
// actions.
constexpr int kIdleTag = 10000;
constexpr int kRouteFromBar = 9;

} // namespace

void RoleArmature::setRoutes(int pathIn, int pathBack) {
    _pathIn = pathIn;
    _pathBack = pathBack;
}

void RoleArmature::startGoOutDoor() {
    walk(kRouteFromBar, true);
}

// Starts a route, whose steps doAction() then takes one after another until arrive(). The
// direction is stored before either runs, because arrive() and showDialog() read it.
void RoleArmature::walk(int route, bool back) {
    if (_status == ROLE_STATUS_WALK)
        return;
    // A fidget that fired during the walk would replace the walking clip.
    stopAction(kIdleTag);
    hideDialog();
    _status = ROLE_STATUS_WALK;
    _walkingBack = back;
    _steps = PathList::getInstance()->getPathListByID(route);
    _nextStep = 0;
    if (_steps.empty()) {
        setVisible(!back);
        arrive();
    } else {
        doAction();
    }
}

void RoleArmature::doAction() {
    // The index moves on before the step is acted out, so the callback below finds the next step.
    const Path& step = *_steps[_nextStep++];
    Action* move = delay(0);
    switch (step.Action) {
    case kPlace: setPosition(step.position); [[fallthrough]];
    case kStand:
        turnFor(step);
        playAction(ROLE_ACTION_STAND, Loop::Yes);
        break;
    case kWalk:
        turnFor(step);
        // The time follows from the distance, which keeps the speed constant: 250 points take 2.5
        // seconds.
        move = moveTo(distance(position(), step.position) / kPointsPerSecond, step.position);
        playAction(gaitFor(step), Loop::Yes);
        break;
    case kOpenDoor: notifications().post(Notify::kOpenDoor); break;
    case kCloseDoor: notifications().post(Notify::kCloseDoor); break;
    default: break;
    }

    if (_nextStep < _steps.size())
        runAction(sequence(move, delay(step.Delay), call([this] { doAction(); })));
    else
        arrive();
}

void RoleArmature::turnFor(const Path& step) {
    setZOrder(step.Zorder);
    // Only the width takes the step's factor. With a base scale of 0.5, a ScaleX of -1 gives -0.5
    // by 0.5, a mirrored character of the same size.
    setScale(_baseScale * static_cast<float>(step.ScaleX), _baseScale);
}

ROLE_ACTION RoleArmature::gaitFor(const Path& step) const {
    // A refusal outweighs the step's IsBack, so a refused customer never walks out glad.
    if (_outcome == Outcome::Refused)
        return ROLE_ACTION_WALK_SORRY;
    return step.IsBack != 0 || _outcome == Outcome::Served ? ROLE_ACTION_WALK_GLAD : ROLE_ACTION_WALK;
}

void RoleArmature::arrive() {
    // The status must leave WALK first, or walk() would refuse the startGoBack() below. That call
    // serves a customer dismissed while still on its way in.
    _status = ROLE_STATUS_READY;
    if (!isDismissed())
        idleAction();
    else if (_walkingBack)
        playAction(ROLE_ACTION_STAND, Loop::Yes);
    else
        startGoBack();
}

void RoleArmature::finishWalkInstance() {
    if (_status != ROLE_STATUS_WALK)
        return;
    // Drops the running move and its callback, which would otherwise carry on with the route after
    // the jump to its end.
    stopAllActions();
    setPosition(_steps.back()->position);
    turnFor(*_steps.back());
    arrive();
    // Arriving may have restarted the bubble from scale 0, so it is put at full size at once.
    _bubble->setScale(1);
}

void RoleArmature::resumeVisit() {
    if (_status == ROLE_STATUS_WALK)
        finishWalkInstance();
    else if (isDismissed())
        arrive();
    else if (_status == ROLE_STATUS_READY)
        showDialog();
}

void RoleArmature::dismiss(Outcome outcome) {
    if (isDismissed())
        return;
    _outcome = outcome;
    _waiting = false;
    stopAction(kIdleTag);
    setTouchEnable(false);
    playAction(outcome == Outcome::Served ? ROLE_ACTION_GLAD : ROLE_ACTION_SORRY, Loop::No);
    // Leaves a second for the reaction. If the customer is still walking in by then, walk()
    // refuses this call and arrive() turns it back later.
    runAction(sequence(delay(kFarewellSeconds), call([this] { startGoBack(); })));
}

void RoleArmature::idleAction() {
    showDialog();
    repeatWhileIdle([this] { playAction(ROLE_ACTION_IDLE, Loop::Yes); });
}

void RoleArmature::waitAction() {
    hideDialog();
    fidgetWhileWaiting();
}

void RoleArmature::finishJobAndGotoBar() {
    // Ends any walk first, since its next step would move the customer away from the bar again.
    stopAllActions();
    if (const auto route = PathList::getInstance()->getPathListByID(kRouteFromBar); !route.empty())
        setPosition(route.front()->position);
    // Undoes any mirroring left by the last route step.
    setScale(_baseScale);
    _status = ROLE_STATUS_BAR;
    showCheckoutDialog();
    fidgetWhileWaiting();
}

void RoleArmature::fidgetWhileWaiting() {
    repeatWhileIdle([this] {
        constexpr std::array kFidgets{ROLE_ACTION_LOOK_AROUND, ROLE_ACTION_YAWN, ROLE_ACTION_GREET};
        playAction(GTools::pick(kFidgets), Loop::No);
    });
}

void RoleArmature::repeatWhileIdle(std::function<void()> fidget) {
    // Replaces an earlier fidget, so only one runs at a time. The first comes after a full
    // interval of 10 seconds.
    stopAction(kIdleTag);
    runAction(forever(sequence(delay(kFidgetInterval), call(std::move(fidget)))), kIdleTag);
}
