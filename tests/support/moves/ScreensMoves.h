#pragma once

#include "support/Child.h"

// The ordinary player's moves on what all screens share. Each answers false when its subject is not showing.

/// Watches the loading screen, or a fade between scenes, for a moment.
bool playLoading(Child& child);

/// Gets rid of the topmost pop-up if it is one of the shared ones: declines whatever it asks, takes whatever it gives.
bool playPopups(Child& child);

/// Taps the menu bar's next arrow, and waits until it has acted.
bool playNextArrow(Child& child);
