#pragma once

#include <array>

/// A run of levels that play alike.
struct CatLevelData {
    /// The first level of the run, counted from 1.
    int level;
    int boxCount;
    int swapCount;
    /// Seconds for one swap.
    float swapDuration;
    /// Points for finding the cat.
    int coins;
};

inline constexpr auto catLevelDatas = std::to_array<CatLevelData>({
    {1, 2, 1, 0.75f, 1},
    {2, 2, 2, 0.75f, 1},
    {3, 2, 3, 0.75f, 1},
    {4, 2, 3, 0.75f, 2},
    {5, 2, 4, 0.75f, 2},
    {6, 3, 4, 0.5f, 2},
    {7, 3, 4, 0.5f, 3},
    {8, 3, 5, 0.5f, 3},
    {14, 3, 6, 0.5f, 3},
    {16, 4, 6, 0.3f, 4},
    {19, 4, 7, 0.3f, 4},
    {26, 4, 8, 0.3f, 4},
    {30, 4, 8, 0.3f, 5},
});

/// The last run goes on for ever.
constexpr CatLevelData catLevel(int level) {
    CatLevelData found = catLevelDatas.front();
    for (const CatLevelData& run : catLevelDatas) {
        if (run.level <= level)
            found = run;
    }
    return found;
}
