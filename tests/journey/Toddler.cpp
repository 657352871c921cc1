/*
 * Turns a seeded random generator into touches, back keys and trips to the background. letLoose()
 * sets how long mischief may begin, and act() spends one step of that, first moving the fingers
 * that are down and then perhaps starting something new. All choices draw from the same generator,
 * so an added or reordered draw changes everything that follows for a seed.
 */
#include "journey/Toddler.h"

#include "support/OrdinaryPlayer.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kSecond = 60;
constexpr std::size_t kMostFingers = 4;
constexpr int kStrokeSteps = 12;

} // namespace

void Toddler::letLoose(float seconds) {
    _stepsLoose = static_cast<int>(seconds * kSecond);
    _pace = std::array{3, 10, 25}[draw(0, 2)];
}

void Toddler::act() {
    if (_stepsAway > 0 && --_stepsAway == 0)
        _device.setMinimised(false);
    moveFingers();
    // The time to be loose stands still while the game is in the background. The limit is checked
    // before a deed, not within it: a two-finger tap begun with three fingers down makes five.
    if (_stepsAway == 0 && _stepsLoose > 0 && --_stepsLoose > 0 && oneIn(_pace) && _fingers.size() < kMostFingers)
        beginMischief();
}

void Toddler::beginMischief() {
    // Out of 100: 42 taps, 12 presses where the last one was, 14 two-finger taps, 20 drags, 6 long
    // rests, 5 back keys and 1 trip to the background.
    const int dice = draw(1, 100);
    if (dice <= 42) {
        tap(draw(1, 8));
    } else if (dice <= 54) {
        press(_lastPoint, _lastPoint, draw(1, 4));
    } else if (dice <= 68) {
        // Two fingers that come down in the same step, and are lifted together or nearly so.
        const int steps = draw(1, 8);
        tap(steps);
        tap(oneIn(2) ? steps : steps + draw(1, 20));
    } else if (dice <= 88) {
        const Vec2 from = choosePoint();
        const Vec2 to = choosePoint();
        const int steps = draw(2, 40);
        press(from, to, steps, oneIn(4) ? draw(1, 8) : 0);
    } else if (dice <= 94) {
        tap(draw(kSecond / 2, 6 * kSecond));
    } else if (dice <= 99) {
        note("back key");
        _device.pressBack();
    } else {
        note("background");
        _stepsAway = oneIn(4) ? draw(1, 60 * kSecond) : draw(1, kSecond);
        _device.setMinimised(true);
    }
}

void Toddler::tap(int steps) {
    const Vec2 point = choosePoint();
    press(point, point, steps);
}

void Toddler::press(Vec2 from, Vec2 to, int steps, int moreStrokes) {
    const Widget* widget = Child::widgetAt(from);
    note(fmt::format("{} \"{}\" at ({:.0f}, {:.0f}) for {} steps", from == to ? "press" : "drag",
                     widget ? widget->name() : "", from.x, from.y, steps));
    _lastPoint = from;
    _fingers.push_back({++_lastFingerId, from, to, steps, moreStrokes});
    _device.touch(TouchPhase::Began, from, _lastFingerId);
}

void Toddler::moveFingers() {
    for (Finger& finger : _fingers) {
        if (finger.position != finger.goal) {
            // Dividing by the steps left gives an even pace and an exact arrival: from 0 to 10 in
            // 4 steps goes a quarter of 10, a third of 7.5, half of 5, then all of the rest.
            finger.position = lerp(finger.position, finger.goal, 1 / static_cast<float>(finger.stepsLeft));
            _device.touch(TouchPhase::Moved, finger.position, finger.id);
        }
        if (--finger.stepsLeft > 0)
            continue;
        if (finger.strokesLeft-- > 0) {
            finger.goal = choosePoint();
            finger.stepsLeft = kStrokeSteps;
        } else {
            _device.touch(TouchPhase::Ended, finger.position, finger.id);
        }
    }
    // Only lifted fingers are at 0 here, as a further stroke has set its steps anew. They go after
    // the loop, which erasing would upset.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.stepsLeft == 0; });
}

Vec2 Toddler::choosePoint() {
    std::vector<Widget*> widgets = oneIn(5) ? std::vector<Widget*>() : Child::lookForAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !widget->isTouchEnabled(); });
    while (!widgets.empty()) {
        const auto widget = widgets.begin() + draw(0, static_cast<int>(widgets.size()) - 1);
        const Vec2 point = anyPointIn((*widget)->worldBounds());
        // The middle of a widget may be covered by another, so the point counts only if this
        // widget is the one found there. Otherwise it is struck off after a single try, which
        // makes the loop end.
        if (Child::widgetAt(point) == *widget)
            return point;
        widgets.erase(widget);
    }
    return anyPointIn(Rect::of(windowSize()));
}

Vec2 Toddler::anyPointIn(const Rect& area) {
    const auto share = [this] { return static_cast<float>(draw(0, 100)) / 100; };
    return {area.x + area.width * share(), area.y + area.height * share()};
}

void Toddler::note(const std::string& deed) const {
    static const bool isWanted = std::getenv("HESTROW_TODDLER_DIARY") != nullptr;
    if (isWanted)
        fmt::print("{:8.2f} {:16} {}\n", _device.seconds(), OrdinaryPlayer::whereabouts(), deed);
}
