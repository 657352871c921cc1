#pragma once

#include "core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, or the mouse, in world coordinates.
struct Touch {
    long id = 0;
    Vec2 position;
    Vec2 start;
};

/// How a node listens for touches. Listeners are asked from the top of the scene down.
struct TouchListening {
    /// Whether a touch that it claims is kept from all that lies beneath.
    bool swallows = false;
};

enum class Key { Back, Other };

/// A released key on its way from the top of the scene down.
struct KeyEvent {
    Key key = Key::Other;
    /// Set it to keep the key from the listeners beneath.
    bool stopped = false;
};

} // namespace engine
