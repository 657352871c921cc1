#pragma once

#include "support/Child.h"

// The ordinary player's moves at the cutting table, the sewing machine and the stuffing machine. Each answers false
// when its screen is not showing, or lies under a pop-up, and taps the next arrow when the work is done.

/// Brings a tool, draws one line or cuts one piece.
bool playTailoring(Child& child);
/// Threads the needle, or pushes the doll once the way that the arrow points.
bool playSewing(Child& child);
bool playStuffing(Child& child);

inline constexpr const char* kPencilGrip = "Img_Tool_Item1/Panel_Grip";
inline constexpr const char* kScissorsGrip = "Img_Tool_Item2/Panel_Grip";
