/*
 * Holds two hands and an indicator, which are made once in init and afterwards only placed, shown
 * and hidden. Showing a hint first clears the one before it; addIndicator skips that step, so that
 * it can join a hint already on show. The moving hand serves slides, lines and rolls alike, each
 * as an endless action that hideTrack stops.
 */
#include "GUI/UIGuideForm.h"

#include "Entity/Animation/AniList.h"

using namespace engine;

namespace {

// Rows of the animation table.
constexpr int kMovingHandAni = 1;
constexpr int kTappingHandAni = 2;
constexpr int kIndicatorAni = 4;

// Points a second.
constexpr float kSlideSpeed = 400;
constexpr float kLineSpeed = 500;
constexpr float kSlideRest = 1;

} // namespace

UIGuideForm::UIGuideForm() : Form(WINDOW_ID_UI_GUIDE) {
    _listensForBackKey = false;
}

bool UIGuideForm::init() {
    loadRoot("ui/UI_Guide.csb");
    _movingHand = addPointer(kMovingHandAni);
    _tappingHand = addPointer(kTappingHandAni);
    _indicator = addPointer(kIndicatorAni);
    return true;
}

// The animation hangs in a holder, so that stopping the holder's journey leaves its timeline running.
Node* UIGuideForm::addPointer(int animationId) {
    auto* holder = make<Node>();
    auto* animations = AniList::getInstance();
    // If the table has no such animation the holder stays empty, but it still exists, so the other
    // methods need no null check.
    if (Node* animation = animations->getAnimationByID(animationId)) {
        animation->runAction(animations->getActionTimeByID(animationId, true, true));
        holder->addChild(animation);
    }
    holder->setVisible(false);
    addChild(holder);
    return holder;
}

void UIGuideForm::point(Node* pointer, Vec2 at) {
    // This also stops the moving hand's last journey; otherwise the old loop and the new one would
    // both move it.
    autoHideGuide();
    pointer->setPosition(at);
    pointer->setVisible(true);
}

void UIGuideForm::showClick(Vec2 at) {
    point(_tappingHand, at);
}

void UIGuideForm::showIndicator(Vec2 at) {
    autoHideGuide();
    addIndicator(at);
}

void UIGuideForm::addIndicator(Vec2 at) {
    _indicator->setPosition(at);
    _indicator->setVisible(true);
}

void UIGuideForm::showSlideGuide(Vec2 from, Vec2 to) {
    startTrack({from, to}, kSlideSpeed, kSlideRest);
}

void UIGuideForm::showLinePot(const std::vector<Vec2>& points) {
    if (points.size() >= 2)
        startTrack(points, kLineSpeed, 0);
}

void UIGuideForm::showRoll(Vec2 start, Vec2 end) {
    point(_movingHand, start);
    startRoll(start, end);
}

void UIGuideForm::startTrack(const std::vector<Vec2>& points, float speed, float rest) {
    point(_movingHand, points.front());
    // Each round opens with a jump to the first point, which takes the hand back from the last
    // one.
    std::vector<ActionPtr> round{placeAt(points.front())};
    // Time is distance over speed, so long and short legs look equally fast: 200 points at 400 a
    // second take half a second.
    for (std::size_t i = 1; i < points.size(); ++i)
        round.emplace_back(moveTo(distance(points[i - 1], points[i]) / speed, points[i]));
    round.emplace_back(delay(rest));
    _movingHand->runAction(forever(sequence(std::move(round))));
}

void UIGuideForm::startRoll(Vec2 rollStartPoint, Vec2 end) {
    constexpr Vec2 reach{100, 0};
    constexpr Vec2 lift{0, 50};
    // With `end` at (300, 200), the hand goes to (200, 200) in half a second, then arcs for one
    // second to (400, 200), with control points 50 higher. Five such rubs take 7.5 seconds before
    // it jumps back to the start.
    Action* rub = sequence(moveTo(0.5f, end - reach), bezierTo(1, end - reach + lift, end + reach + lift, end + reach));
    _movingHand->runAction(forever(sequence(repeat(5, rub), placeAt(rollStartPoint))));
}

void UIGuideForm::autoHideGuide() {
    hideClick();
    hideIndicator();
    hideTrack();
}

void UIGuideForm::hideClick() {
    _tappingHand->setVisible(false);
}

void UIGuideForm::hideIndicator() {
    _indicator->setVisible(false);
}

void UIGuideForm::hideTrack() {
    _movingHand->stopAllActions();
    _movingHand->setVisible(false);
}
