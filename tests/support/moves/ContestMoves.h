#pragma once

#include "support/Child.h"

// The ordinary player's moves around the candy match. Each answers false when its screen is not showing.

/// Enters the free match. If a fee is due, goes back to the shop.
bool playMatchEntry(Child& child);

/// Runs after the lowest sweet that has no bomb beside it. After a lost match, continues.
bool playMatch(Child& child);

/// Collects the prize and continues to the showcase.
bool playMedals(Child& child);

/// Puts the new objects that are in sight on the shelf while there is room, and goes back to the shop.
bool playShowcase(Child& child);
