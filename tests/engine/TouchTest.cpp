/*
 * Presses, drags and keys are sent to widgets and listening nodes, and the phases or letters they
 * note are compared with the expected order. Child plays the fingers, and one test feeds a raw SDL
 * event to the app instead. The Touching fixture gathers phases from its buttons in one list,
 * which is emptied whenever it is read, so an expectation covers only what happened since the one
 * before. Among nodes of equal z order the one added later is on top, and several tests rely on
 * that.
 */
#include "engine/EngineTest.h"

#include <SDL.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

namespace {

class Touching : public EngineTest {
protected:
    /// A square whose touches, moves aside, are noted.
    Panel* addButton(Vec2 corner) {
        Panel* button = addSquare(corner);
        button->setTouchEnabled(true);
        // Moves are left out so that the expected lists do not depend on how many a drag produces.
        button->setTouchHandler([this](Widget* sender, TouchPhase phase) {
            lastSender = sender;
            if (phase != Moved)
                _heard.push_back(phase);
        });
        return button;
    }

    // Hands over the notes and leaves the list empty for the next check.
    std::vector<TouchPhase> heard() { return std::exchange(_heard, {}); }

    Widget* lastSender = nullptr;

private:
    std::vector<TouchPhase> _heard;
};

// Notes its letter for a touch or a key. It claims each touch it is offered, so whether the nodes
// beneath hear it too depends on the swallows option alone. Of the keys, only Back is stopped, and
// only by the listener named b.
class Listener : public Node {
public:
    Listener(std::string& heard, char letter) : _heard(heard), _letter(letter) {}

    bool onTouchBegan(const Touch&) override {
        _heard += _letter;
        return true;
    }

    void onKeyReleased(KeyEvent& event) override {
        _heard += _letter;
        event.stopped = event.key == Key::Back && _letter == 'b';
    }

private:
    std::string& _heard;
    char _letter;
};

} // namespace

TEST_F(Touching, TheTopWidgetSwallowsAndAReleaseOutsideCancels) {
    addButton({0, 0});
    Panel* top = addButton({50, 0});
    // x 75 lies in both squares, and only the later one may answer.
    child.tap({75, 50});
    EXPECT_THAT(heard(), ElementsAre(Began, Ended));
    EXPECT_EQ(lastSender, top);
    child.drag({75, 50}, {300, 50});
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
}

TEST_F(Touching, AWidgetThatIsHiddenDisabledOrClippedAwayTakesNothing) {
    // Each is done to the parent, while the tap goes to its child. The child lies at x 200,
    // outside the parent's own square, so clipping cuts it off completely.
    const std::function<void(Panel*)> spoilers[] = {
        [](Panel* parent) { parent->setVisible(false); }, [](Panel* parent) { parent->setEnabled(false); },
        [](Panel* parent) { parent->setClipsChildren(true); }, [](Panel* parent) { parent->setScale(0); }};
    for (const auto& spoil : spoilers) {
        Panel* parent = addSquare({0, 0});
        parent->addChild(addButton({200, 0}));
        spoil(parent);
        child.tap({250, 50});
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(Touching, ADragEndsSilentlyWithItsTouchAndIsCancelledByWhatComesBetween) {
    Panel* button = addButton({0, 0});
    child.press(button);
    // Switching touch off drops the press without a word, and switching it on again does not bring
    // it back: the release goes unheard.
    button->setTouchEnabled(false);
    button->setTouchEnabled(true);
    child.release();
    EXPECT_THAT(heard(), ElementsAre(Began));

    child.press(button);
    device.setMinimised(true);
    device.setMinimised(false);
    child.release();
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));

    child.press(button);
    button->setEnabled(false);
    child.release();
    button->setEnabled(true);
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));

    child.press(button);
    // The new square now covers the button, so the release lands on another widget and counts as a
    // cancel.
    addSquare({0, 0})->setTouchEnabled(true);
    child.release();
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
}

TEST_F(Touching, AModalWidgetCancelsAtOnceTheTouchesThatBeganBeneathIt) {
    const auto addDim = [](int zOrder) {
        auto* dim = make<Panel>(windowSize());
        dim->setTouchEnabled(true);
        dim->setModal(true);
        scene()->addChild(dim, zOrder);
        return dim;
    };
    Panel* button = addButton({0, 0});
    Panel* above = addButton({200, 0});
    above->setZOrder(1);
    child.press(button, 0);
    child.press(above, 1);
    // At z order -1 the dim lies beneath both buttons and leaves their touches alone.
    addDim(-1);
    addSquare({0, 0})->setTouchEnabled(true);
    EXPECT_THAT(heard(), ElementsAre(Began, Began)) << "neither a modal widget beneath nor a plain one over it";

    // Shares z order 0 with the first button but was added later, so it covers that one and not
    // the button at 1. The cancel comes before any finger is lifted, and the later release adds
    // nothing to it.
    addDim(0);
    EXPECT_THAT(heard(), ElementsAre(Cancelled));
    child.release(0);
    child.release(1);
    EXPECT_THAT(heard(), ElementsAre(Ended)) << "the widget above it";
}

TEST_F(Touching, AWidgetFollowsOneFingerAtATime) {
    Panel* button = addButton({0, 0});
    child.press(button, 0);
    // A second finger on a held widget is ignored, and so is its release.
    child.press(button, 1);
    child.release(1);
    EXPECT_THAT(heard(), ElementsAre(Began));
    child.release(0);
    EXPECT_THAT(heard(), ElementsAre(Ended));
}

TEST_F(Touching, ListenersHearFromTheTopDownUntilOneKeepsTheEvent) {
    std::string heard;
    const auto addListener = [&](char letter, TouchListening how) {
        auto* listener = add<Listener>(heard, letter);
        listener->listenForTouches(how);
        listener->setListensForKeys(true);
    };
    addListener('a', {});
    addListener('b', {.swallows = true});
    addListener('c', {});

    child.tap({10, 10});
    // c, added last, is on top and lets the touch through; b swallows it, and a hears nothing. The
    // Back key takes the same way and ends at b.
    EXPECT_EQ(std::exchange(heard, ""), "cb");
    child.pressBack();
    EXPECT_EQ(heard, "cb");
}

TEST_F(Touching, TheMouseIsMappedThroughTheLetterbox) {
    device.options() = {.width = 2400, .height = 1280};
    device.launch();
    Panel* button = addButton({0, 0});
    // The picture is drawn at twice its size, 1920 wide, which leaves bars of 240 at the sides. So
    // 200 falls on a bar, while 260 gives (260.5 - 240) / 2 = 10.25. Counted from the bottom, y is
    // (1280 - 1260.5) / 2 = 9.75. The half is the pixel's centre.
    for (const int x : {200, 260}) {
        SDL_Event event{};
        event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, x, 1260};
        app().handle(event);
    }
    EXPECT_THAT(heard(), ElementsAre(Began)) << "the first press is on the bar";
    EXPECT_THAT(button->touchStart(), IsAt(10.25f, 9.75f));
}

TEST_F(Touching, ADragScrollsAListCancelsTheRowsTapAndBounces) {
    auto* list = add<ListView>();
    list->setSize({100, 300});
    // Six rows of 100 in a list 300 high leave 300 to scroll.
    for (int row = 0; row < 6; ++row)
        list->addItem(addButton({}));
    ScrollEvent last = ScrollEvent::Scrolling;
    list->setScrollHandler([&](ScrollEvent event) { last = event; });

    child.drag({50, 250}, {50, 245});
    EXPECT_THAT(heard(), ElementsAre(Began, Ended)) << "a wobbly tap is still a tap";
    EXPECT_EQ(lastSender, list->items().front());

    // Pulls far past the end: the row under the finger loses its tap, and the list springs back to
    // its limit of 300, with the last row at the bottom.
    child.drag({50, 20}, {50, 500});
    device.wait(2);
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
    EXPECT_EQ(last, ScrollEvent::BouncedAtBottom);
    EXPECT_EQ(list->scrollOffset(), 300);
    child.tap({50, 50});
    EXPECT_EQ(lastSender, list->items().back());

    // A tenth of 300 is 30, and the drag takes back only 25. The top is reached by the glide after
    // the release.
    list->jumpToPercent(10);
    child.drag({50, 250}, {50, 225}, 900);
    device.wait(2);
    EXPECT_EQ(last, ScrollEvent::BouncedAtTop) << "it glides on when let go";
    EXPECT_EQ(list->scrollOffset(), 0);
}
