/*
 * Runs the actions of a node. Each sits in a shared record, so a loop over a copy of the list can
 * still read one that a callback has taken out. Whether an action has run out, is stopped or is
 * replaced, it leaves through stopActionsIf().
 */
#include "scene/Node.h"
#include "scene/Stage.h"

#include <algorithm>

namespace engine {

struct Node::RunningAction {
    ActionPtr action;
    int tag;
    ActionRun run;
};

template <class Predicate>
void Node::stopActionsIf(Predicate predicate) {
    for (const auto& running : std::vector(_actions)) {
        if (!predicate(*running))
            continue;
        // Marked before finish() is called, so that a loop in advance() which still holds this
        // record passes over it.
        running->run.stopped = true;
        running->action->finish();
        std::erase(_actions, running);
    }
}

void Node::runAction(const ActionPtr& action, int tag) {
    if (!action)
        return;
    // Done before the new action is listed, or it would be compared with itself.
    stopActionsIf([&](const RunningAction& earlier) { return action->replaces(*earlier.action); });
    _actions.push_back(std::make_shared<RunningAction>(RunningAction{action, tag, {*this}}));
    action->start(*this);
}

void Node::stopAction(int tag) {
    stopActionsIf([&](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    stopActionsIf([](const RunningAction&) { return true; });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(_actions, [&](const auto& running) { return running->tag == tag; });
}

void Node::advance(float seconds) {
    // Asked again before each action, because the one before may have paused or removed the node
    // or requested another scene.
    const auto isActive = [this] { return _running && !_paused && !stage().isLeaving(); };
    for (const auto& running : std::vector(_actions)) {
        if (isActive() && !running->run.stopped && running->action->advance(running->run, seconds))
            stopActionsIf([&](const RunningAction& other) { return &other == running.get(); });
    }
    _timers.advance(seconds, isActive);
}

} // namespace engine
