/*
 * Checks how actions, timers, notifications and scene changes behave as the engine's time goes on,
 * above all when a callback changes the very thing that called it. A test puts nodes on the
 * current scene, gives them work, moves time on with device.wait in seconds or device.step in
 * steps, then compares positions or counters with sums worked out beforehand. Callbacks write to
 * locals of the test by reference, so it matters which goes first, the callback or the local. A
 * scene change asked of the stage waits for a later step.
 */
#include "engine/EngineTest.h"

#include "core/HostBridge.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

using Time = EngineTest;

namespace {

/// Notes what the stage tells it.
class Witness : public Scene {
public:
    // Keeps a reference to the caller's list, which must therefore outlive the scene.
    Witness(std::vector<std::string>& heard, std::string name) : _heard(heard) { setName(std::move(name)); }
    void onEnter() override { _heard.push_back(name() + " enters"); }
    void onEnterTransitionDidFinish() override { _heard.push_back(name() + " is in"); }
    void onExit() override { _heard.push_back(name() + " exits"); }

private:
    std::vector<std::string>& _heard;
};

} // namespace

TEST_F(Time, ASequenceKeepsTimeAndMayEndInAnEndlessRepeat) {
    Node* node = add();
    int rounds = 0;
    // The delay ends at 0.25 s, the move at 0.75 s and the jump at 1.75 s. At 0.5 s the move is
    // half done, x 50, while the shorter scaling beside it has finished. At 1.25 s the jump is at
    // its peak of 40. By 11.75 s the repeat has had 10 s, which is 100 rounds of 0.1 s.
    node->runAction(sequence(delay(0.25f), together(moveBy(0.5f, {100, 0}), scaleTo(0.25f, 2)), jumpBy(1, {0, 0}, 40),
                             forever(sequence(delay(0.1f), call([&] { ++rounds; })))));
    device.wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(50, 0));
    EXPECT_EQ(node->scaleX(), 2);
    device.wait(0.75f);
    EXPECT_THAT(node->position(), IsAt(100, 40));
    device.wait(10.5f);
    EXPECT_EQ(rounds, 100);

    // One step gives this repeat one round, though its round takes no time at all. The older
    // repeat is still in its 0.1 s delay, so the count rises by exactly one.
    node->runAction(forever(call([&] { ++rounds; })));
    device.step();
    EXPECT_EQ(rounds, 101) << "a round that takes no time must not hang";
}

TEST_F(Time, ActionsAndTimersWaitOffTheSceneAndStopWithCleanUp) {
    // Holds the parent through detach and removeFromParent, when the scene no longer does.
    const RefPtr<Node> parent = add();
    Node* node = make<Node>();
    parent->addChild(node);
    int ticks = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->timers().every("tick", 0.25f, [&] { ++ticks; });
    // The same key again replaces or keeps the one timer: half a second of running gives 2 ticks,
    // where two timers would give 4.
    node->timers().every("tick", 0.25f, [&] { ++ticks; });

    parent->detach();
    device.wait(1);
    scene()->addChild(parent);
    parent->pause();
    device.wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(30, 0)) << "a pause does not hold the children";
    node->pause();
    device.wait(1);
    node->resume();
    // Unlike detach, which let the move carry on later, this ends the move and the timer for good,
    // so putting the parent back starts neither.
    parent->removeFromParent();
    scene()->addChild(parent);
    device.wait(1);
    EXPECT_THAT(node->position(), IsAt(30, 0));
    EXPECT_EQ(ticks, 2);
}

TEST_F(Time, AOneShotTimerMayScheduleItselfAgain) {
    Node* node = add();
    int calls = 0;
    // Runs at 1, 2 and 3 s. It takes its own key again while the timer of that key is still
    // calling it, so clearing away the spent timer must not take the new one along.
    std::function<void()> again = [&] {
        if (++calls < 3)
            node->timers().once("hint", 1, again);
    };
    node->timers().once("hint", 1, again);
    device.wait(2.5f);
    EXPECT_EQ(calls, 2);
    device.wait(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, AnyCallbackMayRemoveItsNodeItsParentOrTheSceneAndGoOn) {
    using Callback = std::function<void()>;
    device.provide("rig.json", R"({"bones": {}, "clips": {"go": {"length": 0.05}}})");
    // Five ways for the engine to call back, each tried with the three removals below, so fifteen
    // rounds.
    const std::function<void(Widget*, const Callback&)> triggers[] = {
        [](Widget* node, const Callback& callback) {
            node->runAction(sequence(call(callback), moveBy(1, {1, 1})));
        },
        [](Widget* node, const Callback& callback) { node->timers().once("key", 0, callback); },
        [](Widget* node, const Callback& callback) {
            notifications().observe(node, "news", [callback](Object*) { callback(); });
            notifications().post("news");
        },
        [](Widget* node, const Callback& callback) {
            auto* skeleton = make<Skeleton>("rig.json");
            node->addChild(skeleton);
            skeleton->play("go", Loop::No, {.onComplete = callback});
        },
        [this](Widget* node, const Callback& callback) {
            node->setTouchEnabled(true);
            node->setClickHandler([callback](Widget*) { callback(); });
            child.tap(node);
        }};
    const std::function<void(Node*)> removals[] = {[](Node* node) { node->removeFromParent(); },
                                                   [](Node* node) { node->parent()->removeFromParent(); },
                                                   [](Node*) { stage().replaceScene(make<Scene>()); }};
    for (const auto& trigger : triggers) {
        for (const auto& remove : removals) {
            stage().replaceScene(make<Scene>());
            device.step();
            // Counted after a step, so that the scene of the round before has already gone.
            const int nodesBefore = Node::liveCount();
            Panel* node = addSquare({0, 0});
            add()->addChild(node);
            device.step();

            std::string name;
            // Uses the node and its own capture after the removal, so the engine has to keep both
            // alive until the callback returns. A hundred characters are too many for a string's
            // inline buffer, so a capture freed too early would show up as a read of freed memory.
            trigger(node, [&, farewell = std::string(100, 'x')] {
                remove(node);
                node->setName(farewell);
                name = node->name();
            });
            device.wait(0.2f);
            EXPECT_EQ(name.size(), 100);
            // The one node allowed is the parent, which stays when only its child is removed.
            EXPECT_LE(Node::liveCount(), nodesBefore + 1);
            EXPECT_EQ(Action::liveCount() + Timer::liveCount(), 0);
        }
    }
}

TEST_F(Time, WhatIsDueInTheSameStepWaitsOnceACallbackHasPutItsNodeToRest) {
    const std::function<void(Node*)> rests[] = {[](Node* node) { node->pause(); }, [](Node* node) { node->detach(); },
                                                [](Node*) { stage().pushScene(make<Scene>()); }};
    for (const auto& rest : rests) {
        // Both callbacks are due in the same step. The first puts the node to rest, and the second
        // must notice that before it runs, even when the rest is a scene push that has not yet
        // taken effect.
        for (const bool byTimer : {false, true}) {
            int calls = 0;
            Node* node = add();
            const auto callback = [&] {
                ++calls;
                rest(node);
            };
            for (const char* key : {"first", "second"})
                byTimer ? node->timers().once(key, 0, callback) : node->runAction(call(callback));
            device.step();
            EXPECT_EQ(calls, 1);
        }
    }
}

TEST_F(Time, AHandlerMayHoldTheLastReferenceToAnotherObserver) {
    Node* owner = add();
    int calls = 0;
    {
        // Once the block ends, the first handler's capture is what keeps this node. Removing the
        // owner's handlers then destroys the node, which takes its own observer out in the middle
        // of that removal. Were it still listening, calls would be 101.
        const RefPtr<Node> held = make<Node>();
        notifications().observe(owner, "news", [held](Object*) {});
        notifications().observe(held, "news", [&](Object*) { calls += 100; });
        notifications().observe(scene(), "news", [&](Object*) { ++calls; });
    }
    device.step();
    notifications().removeAll(owner);
    notifications().post("news");
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, AnObserverThatLeavesDuringAPostIsNotCalled) {
    Node* first = add();
    Node* second = add();
    int sum = 0;
    // Takes both observers off during the post: the second is skipped in this post already, and
    // the second post reaches nobody, so the sum stays at 7.
    notifications().observe(first, "news", [&](Object* payload) {
        sum += static_cast<Integer*>(payload)->value;
        notifications().removeAll(first);
        notifications().remove(second, "news");
    });
    notifications().observe(second, "news", [&](Object*) { sum += 100; });
    notifications().post("news", make<Integer>(7));
    notifications().post("news", make<Integer>(7));
    EXPECT_EQ(sum, 7);
}

TEST_F(Time, PushAndPopKeepTheSceneBeneathAndAFadeTakesNoInput) {
    std::vector<std::string> heard;
    stage().replaceScene(make<Witness>(heard, "a"));
    device.step();
    Node* walker = add();
    walker->runAction(moveBy(1, {60, 0}));
    stage().pushScene(make<Witness>(heard, "b"));
    // The push is still waiting for the next step.
    EXPECT_EQ(scene()->name(), "a");
    device.wait(1);
    stage().popScene();
    device.step(31);
    // The second spent under the other scene does not count: only the time after the pop moves the
    // walker, half of its 60.
    EXPECT_THAT(walker->position(), IsAt(30, 0));
    // A node added to a scene that is already in hears both calls at once.
    add<Witness>(heard, "late");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a enters", "a is in", "a exits", "b enters", "b is in",
                                                      "b exits", "a enters", "a is in", "late enters", "late is in"));

    auto* next = make<Witness>(heard, "c");
    Panel* button = addSquare({0, 0});
    next->addChild(button);
    int taps = 0;
    button->setTouchEnabled(true);
    button->setClickHandler([&](Widget*) { ++taps; });
    stage().replaceScene(next, 1);
    device.wait(0.75f);
    // During the fade the new scene has entered but is not yet in, and the first tap below is
    // lost. The tap after the last quarter second is the one that counts.
    EXPECT_EQ(heard.back(), "c enters");
    EXPECT_NEAR(device.colorAt({50, 50}).g, 141, 5);
    child.tap({50, 50});
    device.wait(0.25f);
    child.tap({50, 50});
    EXPECT_EQ(heard.back(), "c is in");
    EXPECT_EQ(taps, 1);
    // The scene still refers to heard, a local, so it has to exit before the test returns.
    device.shutDown();
}

TEST_F(Time, WorkFromAnotherThreadIsDoneOnTheEngines) {
    std::thread::id doneOn;
    // The join leaves the work queued but not done: the id is still the default one until a step
    // runs it on this thread.
    std::thread([&] { hostBridge().runOnEngineThread([&] { doneOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(doneOn, std::thread::id());
    device.step();
    EXPECT_EQ(doneOn, std::this_thread::get_id());
}
