#pragma once

#include "support/Child.h"

// The ordinary player's moves on the workshop's pickers. Each answers false when its screen is not showing, or lies
// under a pop-up. The player makes what the customer wished for as far as it is unlocked, and buys nothing.

bool playBodyStep(Child& child);
bool playFabricStep(Child& child);
/// Puts on one thing of each kind.
bool playDressUpStep(Child& child);
bool playPictureStep(Child& child);
bool playSceneStep(Child& child);
/// Closes the photo pop-up.
bool playPhoto(Child& child);

/// Scrolls a list until the row at a place, from 1, is in view, and taps it. Tells whether it could.
bool tapListRow(Child& child, const std::string& listName, int place);

inline constexpr const char* kFabricList = "Img_ToolBg/ListView_1";
inline constexpr const char* kColorList = "Img_ItemBg/ListView_1";
/// The one list of the picture step, and of the scene step.
inline constexpr const char* kOnlyList = "Panel_Tool/ListView_1";
