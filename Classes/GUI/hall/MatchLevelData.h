#pragma once

#include <array>

/// One kind of thing that falls in the candy match.
struct MatchLevelData {
    int type; ///< Its index in the table.
    const char* image;
    float fallFactor; ///< Multiplies the time of its fall.
    float score;      ///< Points for catching it.

    constexpr bool isBomb() const { return score <= 0; }
};

inline constexpr std::array<MatchLevelData, 8> MatchLevelDatas{{
    {0, "imgs/match/ui_candy_1.png", 1, 2},
    {1, "imgs/match/ui_candy_2.png", 1, 2},
    {2, "imgs/match/ui_candy_3.png", 1, 2},
    {3, "imgs/match/ui_candy_4.png", 1, 2},
    {4, "imgs/match/ui_candy_5.png", 1.5f, 4},
    {5, "imgs/match/ui_candy_6.png", 2, 6},
    {6, "imgs/match/wangzi_bisai_zhadan_02.png", 1, -4},
    {7, "imgs/match/wangzi_bisai_zhadan_01.png", 2, -8},
}};
