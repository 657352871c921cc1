#pragma once

#include "support/Child.h"

/// In the dressing room: opens a tab, puts something free on the shopkeeper, and goes back to the hall.
bool playAvatarEditor(Child& child);
