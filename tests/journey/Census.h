#pragma once

#include "support/Device.h"

/// How many objects are alive, to find what piles up from day to day.
struct Census {
    /// Counts in the hall. What stands on the shelf and what only the texture cache holds are left out.
    static Census take(Device& device);

    /// Fails the test for each count that is higher than the other's.
    void expectNoMoreThan(const Census& other) const;

    int nodes;
    int actions;
    int timers;
    int textures;
};
