#pragma once

#include "core/Object.h"

#include <optional>

namespace engine {

class Node;

/// Whether an animation starts again when it ends.
enum class Loop : bool { No, Yes };

/// One run of an action on a node.
struct ActionRun {
    Node& node;
    /// Set when the action is stopped, which may happen in one of its own callbacks.
    bool stopped = false;
};

/// Something that a node does over time; see action/Actions.h. An action runs on one node at a time.
class Action : public Object, public Counted<Action> {
public:
    /// Begins, or begins again, from the node's present state.
    virtual void start(Node&) {}
    /// Goes on by so many seconds. Once it has ended, answers how many of them were left over.
    virtual std::optional<float> advance(ActionRun& run, float seconds) = 0;
    /// The action has ended or was stopped, and the node may be gone.
    virtual void finish() {}
    /// Whether running this action on a node stops `earlier` there.
    virtual bool replaces(const Action& earlier) const { return this == &earlier; }
};

using ActionPtr = RefPtr<Action>;

} // namespace engine
