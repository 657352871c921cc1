/*
 * Tests a draggable item against a made-up record, animation and target, so that each rule can be
 * seen alone. setUpItem() provides the files, launches the game and hooks every callback to
 * `events`; a test then drags, taps or strokes and compares the order of the names noted. Keys
 * added to the record choose the behaviour: a flight, hits counted on the way, or settling on the
 * target for gestures.
 */
#include "GUI/Item/ItemFactory.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr Vec2 kHome{100, 300};
constexpr Vec2 kTargetPlace{700, 300};

// The clips are short, so that the waits of a second in the gestures outlast a hit. Its two events
// come at 0.1 and 0.2 seconds, within a clip of 0.4.
constexpr const char* kAnimation = R"({
  "children": [{"type": "panel", "name": "Img_Dot_Tips", "at": [0, 80]}],
  "clips": {
    "aniStand": {"length": 1}, "aniTouch": {"length": 0.2}, "aniDraging": {"length": 1}, "aniRelease": {"length": 0.2},
    "aniTrigger": {"length": 0.3}, "aniHit": {"length": 0.4, "events": [[0.1, "OnSwing"], [0.2, "OnHit"]]},
    "aniTriggerStand": {"length": 0.2}
  }})";

// Holds one item between its host image, which is what the finger moves, and a target image. The
// pointers are set anew by each setUpItem(), so a test must not keep them across calls.
class ItemWidgetTest : public GameTest {
protected:
    /// An item with these keys in its record, and a target that takes so many hits.
    void setUpItem(const std::string& keys, int hits = 1, int itemId = 0) {
        // The record has ID 0, so any other itemId finds nothing. The scales are percentages: 150
        // shows as 1.5 while the item is held.
        device.provide("config/Item.json", R"([{"ID": 0, "StandScale": 100, "TouchScale": 150, )" + keys + "}]");
        device.provide("config/Ani.json", R"([{"ID": 1, "FilePath": "ui/Item.csb"},
                                              {"ID": 2, "FilePath": "ui/Tips.csb"}])");
        device.provide("ui/Item.csb", kAnimation);
        device.provide("ui/Tips.csb", R"({"children": [{"type": "panel", "name": "Tips"}]})");
        launch();
        auto* scene = make<Scene>();
        host = addImage(scene, kHome);
        target = addImage(scene, kTargetPlace);
        // The target's tag carries the number of hits it still takes.
        target->setTag(hits);
        stage().replaceScene(scene);

        // Some tests call this several times, and each round must start with no events.
        events.clear();
        item = ItemFactory::getInstance()->create(host, EGameItemType::Plain, itemId);
        item->setTargetWidget(target);
        item->touchCallback = note("touch");
        item->triggerCallback = note("trigger");
        item->finishTriggerCallback = note("finish");
        item->releaseCallback = note("release");
        item->hitBeganCallback = note("began");
        item->hitCallback = note("hit");
        item->hitEndCallback = note("end");
        item->clickCallback = note("click");
        device.step(2);
    }

    void tapTarget() {
        child.tap(kTargetPlace);
        child.wait(1);
    }

    void stroke() {
        child.drag({300, 500}, {500, 200});
        child.wait(1);
    }

    Image* host = nullptr;
    Image* target = nullptr;
    ItemWidget* item = nullptr;
    std::vector<std::string> events;

private:
    static Image* addImage(Node* parent, Vec2 position) {
        auto* image = make<Image>("imgs/toy/repair/train_chip_4.png");
        image->setPosition(position);
        parent->addChild(image);
        return image;
    }

    // The event's name is held as a bare pointer, so it has to be a literal or something else that
    // outlives the item.
    ItemWidget::Callback note(const char* event) {
        return [this, event](ItemWidget*) { events.emplace_back(event); };
    }
};

} // namespace

TEST_F(ItemWidgetTest, GlidesHomeWhenDroppedAndFliesIntoATargetThatItTouches) {
    setUpItem(R"("TriggerAnimation": 1)");
    child.drag(host, kHome + Vec2{400, 300});
    child.wait(0.25f);
    // The drop is 500 from home (400 across, 300 up), so after a quarter of a second the item
    // should be about halfway, still at its touch scale.
    EXPECT_NEAR(distance(host->position(), kHome), 250, 50);
    EXPECT_FLOAT_EQ(host->scaleX(), 1.5f);
    child.wait(0.6f);
    EXPECT_EQ(host->position(), kHome);
    EXPECT_FLOAT_EQ(host->scaleX(), 1);

    // Dropped 100 short of the target's middle, the item still touches it and flies in. This
    // second drag ends in "finish" and brings no "release".
    child.drag(host, kTargetPlace - Vec2{100, 0});
    child.wait(0.5f);
    EXPECT_THAT(events, ElementsAre("touch", "release", "touch", "trigger", "finish"));
    EXPECT_EQ(host->position(), kTargetPlace);
    EXPECT_FALSE(host->isVisible());

    // Having finished a flight, an item can be used again after these two calls; one that settles
    // on its target cannot, as a later test shows.
    item->reset();
    item->setEnabled(true);
    EXPECT_TRUE(Child::canTouch(host));
    EXPECT_EQ(host->position(), kHome);
}

TEST_F(ItemWidgetTest, WithoutAFlightItTriggersAtOnceAndRestsForASecond) {
    setUpItem(R"("TriggerAnimation": 0, "CollisionType": 1)");
    child.press(host);
    // The pictures may overlap at 60 from the target, but with this collision type only the item's
    // middle counts, so nothing triggers yet.
    child.moveTo(kTargetPlace - Vec2{60, 0});
    EXPECT_THAT(events, ElementsAre("touch")) << "only its middle counts";
    child.moveTo(kTargetPlace);
    child.release();
    EXPECT_THAT(events, ElementsAre("touch", "trigger", "finish"));
    // The trigger switches the item off, and it comes back by itself within the second, already at
    // home.
    EXPECT_FALSE(item->isEnabled());
    child.wait(1);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(host->position(), kHome);
}

TEST_F(ItemWidgetTest, CountsHitsOffATargetUntilNoneAreLeftAndCanFlyOut) {
    setUpItem(R"("TriggerType": 1, "AniType": 1, "ArmatureID": 1)", 3);
    item->flyOut = true;
    child.drag(host, kTargetPlace);
    child.wait(2.5f);
    // Three hits are counted on one drag, taking the tag from 3 to 0, and only then comes the
    // release.
    EXPECT_THAT(events, ElementsAre("touch", "trigger", "trigger", "trigger", "release"));
    EXPECT_EQ(target->tag(), 0);
    // Flying out ends one window's width beyond the left edge, with the item hidden.
    EXPECT_EQ(host->x(), -windowSize().width);
    EXPECT_FALSE(host->isVisible());
}

TEST_F(ItemWidgetTest, SettlesOnItsTargetAndTakesTheGesturesOfItsKind) {
    // Runs once for each kind of gesture: GestureID 0 takes taps and 1 takes strokes.
    for (const bool byStroke : {false, true}) {
        SCOPED_TRACE(byStroke ? "strokes" : "taps");
        const auto gesture = [this](bool isStroke) { isStroke ? stroke() : tapTarget(); };
        setUpItem(
            fmt::format(R"("TriggerType": 2, "AniType": 1, "ArmatureID": 1, "TipsArmatureID": 2, "GestureID": {})",
                        byStroke ? 1 : 0),
            2);
        EXPECT_FALSE(Child::sees("Tips"));
        child.drag(host, kTargetPlace);
        child.wait(1);
        // The wrong gesture comes first and must leave no trace in the events.
        gesture(!byStroke);
        EXPECT_THAT(events, ElementsAre("touch"));

        gesture(byStroke);
        EXPECT_TRUE(Child::sees("Tips"));
        gesture(byStroke);
        // The target takes two hits, so this third gesture finds the item finished and adds
        // nothing after "finish".
        gesture(byStroke);
        EXPECT_THAT(events, ElementsAre("touch", "began", "hit", "end", "began", "hit", "end", "finish"));
        EXPECT_FALSE(Child::sees("Tips"));
        EXPECT_EQ(host->position(), kHome);

        // The same two calls that revive an item after a flight must not revive this one.
        item->reset();
        item->setEnabled(true);
        child.drag(host, kTargetPlace);
        EXPECT_EQ(host->position(), kHome) << "a finished item stays deaf";
    }
}

TEST_F(ItemWidgetTest, ItsSecondSoundLoopsForAsLongAsItIsOnItsWay) {
    // The sound's place in the list matters, not its number: 70 in second place loops while the
    // item is held, but alone in first place it does not.
    for (const auto& [sounds, loops] : {std::pair{"{0,70}", 1u}, {"{70}", 0u}}) {
        device.provide("config/Sound.json", R"([{"SoundID": 70, "MusicFile": "rub"}])");
        device.provide("rub.ogg", "");
        setUpItem(fmt::format(R"("TriggerAnimation": 1, "SoundTriggerType": 1, "SoundID": "{}")", sounds));
        child.press(host);
        EXPECT_EQ(device.speaker().loops().size(), loops) << sounds;
        child.moveTo(kTargetPlace);
        child.release();
        child.wait(0.5f);
        EXPECT_THAT(device.speaker().loops(), IsEmpty());
    }
}

TEST_F(ItemWidgetTest, OneThatIsNotDraggableOnlyClicks) {
    setUpItem(R"("TriggerAnimation": 1)");
    item->draggable = false;
    // The drag must count neither as a touch nor as a click, so the single click comes from the
    // tap.
    child.drag(host, kTargetPlace);
    child.tap(host);
    EXPECT_THAT(events, ElementsAre("click"));
}

TEST_F(ItemWidgetTest, AMissingRecordIsReportedAndLeavesAnItemThatDoesNothing) {
    // The first round asks for item 5, which has no record; the second finds its record, but
    // armature 9 is not among animations 1 and 2. The one error must name the table that failed.
    for (const auto& [itemId, table] : {std::pair{5, "Item.json"}, {0, "Ani.json"}}) {
        setUpItem(R"("TriggerType": 2, "AniType": 1, "ArmatureID": 9)", 1, itemId);
        item->setEnabled(true);
        child.drag(host, kTargetPlace);
        // These calls must be harmless on an item without its data, and must add no second error.
        item->restoreItem();
        item->changeTargetWidget(target);
        child.wait(2);
        EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr(table)));
        EXPECT_THAT(events, IsEmpty());
        EXPECT_EQ(host->position(), kHome);
    }
    // An unknown type is treated differently from a missing record: no item is made at all.
    EXPECT_EQ(ItemFactory::getInstance()->create(host, EGameItemType{1}, 0), nullptr);
    EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("ItemFactory.cpp function:create")));
}
