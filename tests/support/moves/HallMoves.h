#pragma once

#include "support/Child.h"

/// Clocks in, cleans, follows the tip, dismisses the day's boards and taps a waiting customer. False while a pop-up
/// lies over the hall.
bool playHall(Child& child);
/// Takes the job.
bool playWish(Child& child);
