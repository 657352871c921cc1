/*
 * Drives the stack of scenes in fixed steps: first the nodes of the running scene, then the timers
 * of other objects, then a waiting change of scene. The autorelease pool is drained last, so what
 * was removed during the step lives until then. Requests only store a change, and advanceChange()
 * carries it out once the fade-out is over.
 */
#include "scene/Stage.h"

#include "gfx/Renderer.h"
#include "gfx/View.h"

namespace engine {
namespace {

constexpr Color kFadeColor{40, 28, 56};

} // namespace

void Stage::replaceScene(Scene* scene, float fadeSeconds) {
    if (scene)
        _change = Change{scene, false, fadeSeconds / 2};
}

void Stage::pushScene(Scene* scene) {
    if (scene)
        _change = Change{scene, true};
}

void Stage::popScene() {
    // The last scene can't be popped, so a change always leaves one to run.
    if (_scenes.size() > 1)
        _change = Change{};
}

void Stage::step() {
    advanceScene();
    for (auto& [target, timers] : _timers)
        timers.advance(kStep);
    advanceChange();
    drainAutoreleasePool();
}

void Stage::collectBusy(Node& node, std::vector<RefPtr<Node>>& busy) {
    if (node._playsBack || node.hasActions() || !node._timers.isEmpty())
        busy.emplace_back(&node);
    for (Node* child : node._children)
        collectBusy(*child, busy);
}

void Stage::advanceScene() {
    // Collected before anything runs: nodes that become busy during the loop wait for the next
    // step, and removed ones stay alive but are passed over by the checks for running.
    std::vector<RefPtr<Node>> busy;
    if (Scene* scene = runningScene())
        collectBusy(*scene, busy);
    for (Node* node : busy) {
        if (node->_playsBack && node->isRunning() && !node->isPaused())
            node->playBack(kStep);
        node->advance(kStep);
    }
}

void Stage::advanceChange() {
    if (_fadeInLeft > 0 && (_fadeInLeft -= kStep) <= kTimeTolerance) {
        _fadeInLeft = 0;
        runningScene()->finishEntering();
    }
    if (!_change)
        return;
    _input.cancelTouches();
    // Without a fade the half is 0 and the change happens in this step. A fade of 1 second takes
    // about 30 steps out and 30 in; the tolerance absorbs rounding in the sum.
    if ((_change->elapsed += kStep) + kTimeTolerance < _change->halfFade)
        return;

    // Taken out before any hook runs, so that a change requested by one of them is kept for the
    // next step.
    const Change change = *std::exchange(_change, std::nullopt);
    leave(!change.keepsCurrent);
    if (change.scene)
        _scenes.push_back(change.scene);
    _fadeInLeft = _fadeInSeconds = change.halfFade;
    runningScene()->enter();
    if (_fadeInLeft <= 0)
        runningScene()->finishEntering();
}

void Stage::leave(bool forGood) {
    Scene* scene = runningScene();
    if (!scene)
        return;
    // Does nothing for a scene that left when another was pushed over it, as clear() may meet.
    scene->exit();
    if (forGood) {
        scene->cleanUp();
        scene->retain();
        scene->autorelease();
        _scenes.pop_back();
    }
}

void Stage::clear() {
    _change.reset();
    _fadeInLeft = 0;
    while (!_scenes.empty())
        leave(true);
    drainAutoreleasePool();
    _timers.clear();
}

float Stage::darkness() const {
    // Rises towards 1 while fading out and falls back to 0 while fading in. With a half of 0.5
    // seconds, 0.25 elapsed gives 0.5.
    if (_change && _change->halfFade > 0)
        return _change->elapsed / _change->halfFade;
    return _fadeInLeft > 0 ? _fadeInLeft / _fadeInSeconds : 0;
}

void Stage::draw() {
    renderer().drawFrame([this] {
        if (Scene* scene = runningScene())
            scene->render({});
        renderer().fill(Rect::of(windowSize()), {.color = kFadeColor.withAlpha(255 * darkness())});
    });
}

void Stage::touch(TouchPhase phase, long id, Vec2 position) {
    if (runningScene() && !isChanging())
        _input.touch(*runningScene(), phase, id, position);
}

void Stage::keyReleased(Key key) {
    if (runningScene() && !isChanging())
        _input.keyReleased(*runningScene(), key);
}

} // namespace engine
