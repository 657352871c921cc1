#pragma once

#include "support/Child.h"

// The ordinary player's moves outside the game scene. Each answers false when its screen is not showing.

/// Taps the start button if it is ready, and waits a moment.
bool playTitle(Child& child);

/// Watches the night for a moment.
bool playNight(Child& child);
