/*
 * Moves one tool between its box, the finger and the cloth. Everything turns on the tool's
 * remembered home: `setUp` makes it the box, `placeOn` and `restOn` make it a pot, and `putBack`
 * and `flyHome` fly to whichever was remembered last. Both flights carry the same action tag, so
 * `takeOut` and `pickUp` can stop either before the finger takes over.
 */
#include "GUI/workshop/HandTool.h"

#include "GUI/workshop/Handiwork.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kFlightAction = 1;
constexpr float kFlightTime = 0.2f;
constexpr float kClosedOpacity = 110;

} // namespace

void HandTool::setUp(Node* root, int number, Handler onBoxTouch, Handler onGripTouch) {
    _box = root->find<Widget>(fmt::format("Panel_Item{}", number));
    _icon = _box->find("Img_Icon");
    _tool = root->find<Widget>(fmt::format("Img_Tool_Item{}", number));
    _grip = _tool->find<Widget>("Panel_Grip");
    _reach = _tool->find(fmt::format("Panel_ToolCol{}", number));
    _sparkles = _tool->find("Particle_1");

    _icon->setOpacity(kClosedOpacity);
    _box->setTouchHandler([handler = std::move(onBoxTouch)](Widget*, TouchPhase phase) { handler(phase); });
    _grip->setTouchHandler([handler = std::move(onGripTouch)](Widget*, TouchPhase phase) { handler(phase); });
    // Makes the box the first home, so `putBack` has somewhere to fly before the tool has been
    // placed.
    restOn(_box);
    putAway();
}

void HandTool::openBox() {
    _icon->setOpacity(255);
    _box->setTouchEnabled(true);
    ButtonBreathAction(_icon);
}

void HandTool::takeOut() {
    // Without this, a flight still under way would arrive later and hide the tool in the middle of
    // the new drag.
    _tool->stopAction(kFlightAction);
    _tool->setVisible(true);
    _icon->setVisible(false);
}

void HandTool::putBack(Callback then) {
    const auto arrive = [this] {
        _tool->setVisible(false);
        _icon->setVisible(true);
    };
    _tool->runAction(sequence(moveTo(kFlightTime, homeOf(_tool)), call(arrive), call(std::move(then))), kFlightAction);
}

bool HandTool::pointsAt(const Node* pot) const {
    return Handiwork::checkCollision(_tool, pot);
}

void HandTool::placeOn(const Node* pot) {
    _placed = true;
    _box->setTouchEnabled(false);
    _icon->setOpacity(kClosedOpacity);
    _icon->stopAllActions();
    // An action stopped halfway leaves the icon as it was at that moment, so its scale is reset.
    _icon->setScale(1);
    _icon->setVisible(true);
    restOn(pot);
    setGripEnabled(true);
}

void HandTool::pickUp() {
    _tool->stopAction(kFlightAction);
    showSparkles(true);
}

void HandTool::followFinger(float lead) {
    // The finger is read from the widget that receives the drag: the box until the tool is placed,
    // the grip afterwards. A lead of 0.5 on a tool 80 by 60 puts the point 40 to the left and 30
    // up.
    const Vec2 finger = (_placed ? _grip : _box)->touchPosition();
    _tool->setPosition(_tool->toParentSpace(finger) + _tool->scaledSize().at({-lead, lead}));
}

bool HandTool::touches(const Node* pot) const {
    return Handiwork::checkRectCollision(_reach, pot);
}

void HandTool::restOn(const Node* pot) {
    // Goes through world coordinates, because the pot and the tool need not share a parent.
    _tool->setPosition(_tool->toParentSpace(pot->worldPosition()));
    rememberHome(_tool);
    showSparkles(false);
}

void HandTool::flyHome() {
    _tool->runAction(moveTo(kFlightTime, homeOf(_tool)), kFlightAction);
    showSparkles(false);
}

void HandTool::putAway() {
    _tool->setVisible(false);
    setGripEnabled(false);
}
