#pragma once

#include "support/Child.h"

/// Taps a broken toy. False while a repair or a pop-up lies over the cabinet.
bool playToyCabinet(Child& child);
/// Makes a stitch, rubs the toy all over, or puts a chip back.
bool playToyRepair(Child& child);
