/*
 * Turns what a test points at into touch events for the device. A Spot given by name is looked up
 * afresh at each use, in the list of shown nodes from the top down. A press on a widget goes to a
 * point where that very widget would receive it, and _fingers remembers the place until the
 * release. Acting steps the device, so the app runs between one event and the next.
 */
#include "support/Child.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Lists a subtree in drawing order: children with negative z, the node itself, then the rest.
// Children with z 2, -1 and 0 give -1, the node, 0, 2. A hidden node leaves out its whole subtree.
void collectShown(Node& node, std::vector<Node*>& bottomUp) {
    if (!node.isVisible())
        return;
    std::vector<Node*> children(node.children().begin(), node.children().end());
    // Sorts a copy, so the node's own list keeps its order, and stably, so siblings of equal z
    // stay in sequence.
    std::ranges::stable_sort(children, {}, &Node::zOrder);
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collectShown(**child, bottomUp);
    bottomUp.push_back(&node);
    for (; child != children.end(); ++child)
        collectShown(**child, bottomUp);
}

/// Whether the path's last name is the node's, and the names before it are those of some of its ancestors.
bool answersTo(const Node& node, std::string_view path) {
    if (node.name() == path)
        return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || node.name() != path.substr(slash + 1))
        return false;
    // For "A/B/C" a node C tries each ancestor against "A/B". A nearer B without an A above it
    // does not end the search.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (answersTo(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace

Node* Spot::node() const {
    // A point has no name either, and its null _node gives null here.
    if (_name.empty())
        return _node && _node->isShown() ? _node.get() : nullptr;
    const auto shown = Child::shownNodes();
    const auto found = std::ranges::find_if(shown, [this](const Node* node) { return answersTo(*node, _name); });
    return found == shown.end() ? nullptr : *found;
}

std::optional<Vec2> Spot::point() const {
    if (_name.empty() && !_isNode)
        return _point;
    // A node given directly yields its middle even when it is not shown, because _node is read
    // without the check in node().
    const Node* found = _isNode ? _node.get() : node();
    return found ? std::optional(found->worldBounds().center()) : std::nullopt;
}

std::string Spot::describe() const {
    if (_name.empty() && !_isNode)
        return fmt::format("({}, {})", _point.x, _point.y);
    return fmt::format("\"{}\"", _node ? _node->name() : _name);
}

std::vector<Node*> Child::shownNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = stage().runningScene())
        collectShown(*scene, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

Widget* Child::widgetAt(Vec2 point) {
    if (stage().isChanging() || !Rect::of(windowSize()).contains(point))
        return nullptr;
    const auto shown = shownNodes();
    // The first taker decides. If it is not a Widget the answer is null, not the widget beneath
    // it.
    const auto found = std::ranges::find_if(shown, [point](const Node* node) { return node->takesTouchAt(point); });
    return found == shown.end() ? nullptr : dynamic_cast<Widget*>(*found);
}

std::optional<Vec2> Child::reachablePoint(const Spot& spot) {
    auto* widget = dynamic_cast<Widget*>(spot.node());
    if (!widget || !widget->isTouchEnabled())
        return std::nullopt;
    // Tries 25 places, the middle first, then along the middle row, then the other rows. On a
    // widget 200 wide the first row is tried at 100, 60, 140, 30 and 170.
    for (const float up : {0.5f, 0.7f, 0.3f, 0.85f, 0.15f}) {
        for (const float across : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const Vec2 point = widget->toWorld(widget->size().at({across, up}));
            if (widget->takesTouchAt(point) && widgetAt(point) == widget)
                return point;
        }
    }
    return std::nullopt;
}

bool Child::canTouch(const Spot& spot) {
    return reachablePoint(spot).has_value();
}

void Child::press(const Spot& spot, int finger) {
    // A shown node that is no Widget, like a plain point, is touched without asking what covers
    // it.
    const bool isWidget = dynamic_cast<Widget*>(spot.node()) != nullptr;
    const auto point = isWidget ? reachablePoint(spot) : spot.point();
    if (!point) {
        // isWidget means that the spot has a node, so point() has a value here.
        const Widget* inTheWay = isWidget ? widgetAt(*spot.point()) : nullptr;
        ADD_FAILURE() << "Can't touch " << spot.describe() << (isWidget ? "" : ", which is not shown")
                      << (inTheWay ? "; the finger lands on \"" + inTheWay->name() + "\"" : "");
        return;
    }
    _device.touch(TouchPhase::Began, _fingers[finger] = *point, finger);
    _device.step();
}

void Child::moveTo(const Spot& spot, float pointsPerSecond, int finger) {
    const auto goal = spot.point();
    if (!goal) {
        ADD_FAILURE() << "Can't see " << spot.describe();
        return;
    }
    // After a failed press there is no finger to move, so a drag sends no further touch events.
    if (!_fingers.contains(finger))
        return;
    const Vec2 start = _fingers[finger];
    // 95 points at 600 a second take 9.5 steps of 1/60 s, rounded up to 10. At least one move is
    // sent even when the finger is already there, and the last one lands exactly on the goal.
    const int moves = std::max(1, static_cast<int>(std::ceil(distance(start, *goal) / pointsPerSecond / Stage::kStep)));
    for (int move = 1; move <= moves; ++move) {
        _device.touch(TouchPhase::Moved, _fingers[finger] = lerp(start, *goal, static_cast<float>(move) / moves),
                      finger);
        _device.step();
    }
}

void Child::release(int finger) {
    // Taking the entry out means a second release sends no event, though it still lets a step
    // pass.
    if (const auto lifted = _fingers.extract(finger))
        _device.touch(TouchPhase::Ended, lifted.mapped(), finger);
    _device.step();
}

void Child::tap(const Spot& spot) {
    press(spot);
    _device.step(2);
    release();
}

void Child::tapWhenReady(const Spot& spot, float timeout) {
    if (waitUntil([&] { return canTouch(spot); }, timeout, "a chance to touch " + spot.describe()))
        tap(spot);
}

bool Child::tryTap(const Spot& spot) {
    const bool reachable = canTouch(spot);
    if (reachable)
        tap(spot);
    return reachable;
}

void Child::drag(const Spot& from, const Spot& to, float pointsPerSecond) {
    const auto seen = to.point();
    press(from);
    // The goal may have gone out of sight in that moment.
    moveTo(seen && !to.point() ? Spot(*seen) : to, pointsPerSecond);
    release();
}

void Child::pressBack() {
    _device.pressBack();
    _device.step();
}

bool Child::waitUntil(const std::function<bool()>& condition, float timeout, const std::string& what) {
    // The condition is tested before any time passes and then once a step, so one that acts on the
    // game does so at each step. It gets a last try when the time is up.
    for (const double end = _device.seconds() + timeout; !condition(); _device.step()) {
        if (_device.seconds() >= end) {
            ADD_FAILURE() << "Waited " << timeout << " s in vain for " << what;
            return false;
        }
    }
    return true;
}

bool Child::waitToSee(const std::string& name, float timeout) {
    return waitUntil([&] { return sees(name); }, timeout, "\"" + name + "\"");
}
