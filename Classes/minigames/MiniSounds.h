/*
 * Ties the sound ids of the mini games to their files. An id's value is its index in the table, so
 * both lists must keep the same order: EFFECT_MUSIC_ROPE is 11, and so is the index of "rope".
 */
#pragma once

#include <array>
#include <string>

/// The rows of musicDatas.
enum EFFECT_MUSIC {
    EFFECT_MUSIC_CATMIAOMIAO,
    EFFECT_MUSIC_COIN1,
    EFFECT_MUSIC_COIN2,
    EFFECT_MUSIC_DECREASETIME,
    EFFECT_MUSIC_INCREASETIME,
    EFFECT_MUSIC_ESCAPE,
    EFFECT_MUSIC_HIT1,
    EFFECT_MUSIC_HIT2,
    EFFECT_MUSIC_HIT3,
    EFFECT_MUSIC_HIT4,
    EFFECT_MUSIC_HITMOUSE,
    EFFECT_MUSIC_ROPE,
    EFFECT_MUSIC_BUTTON,
    EFFECT_MUSIC_321,
    EFFECT_MUSIC_GO,
    EFFECT_MUSIC_DAMAGE,
    EFFECT_MUSIC_JUNK,
    EFFECT_MUSIC_CATBG,
    EFFECT_MUSIC_FISHBG,
    EFFECT_MUSIC_MOUSEBG,
    EFFECT_MUSIC_GAMEWIN,
    EFFECT_MUSIC_GAMEOVER,
    // Sizes musicDatas, so it has to stay last. An id added without a row still compiles, but
    // leaves a null stem at the end of the table, which oggFile() cannot take.
    EFFECT_MUSIC_COUNT
};

/// One sound of the mini games.
struct MusicEffect {
    const char* stem;
    /// Decides how it is preloaded, not how it is played.
    bool isMusic = false;

    std::string oggFile() const { return std::string("Minigames/Sound/") + stem + ".ogg"; }
};

inline constexpr std::array<MusicEffect, EFFECT_MUSIC_COUNT> musicDatas{
    {{"catmiaomiao"},   {"coin1"},         {"coin2"},       {"decreasetime"}, {"increasetime"},
     {"escape"},        {"hit1"},          {"hit2"},        {"hit3"},         {"hit4"},
     {"hitmouse"},      {"rope", true},    {"button"},      {"321"},          {"go"},
     {"damage"},        {"junk"},          {"catbg", true}, {"fishbg", true}, {"mousebg", true},
     {"gamewin", true}, {"gameover", true}}};
