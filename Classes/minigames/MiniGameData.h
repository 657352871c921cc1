#pragma once

#include <array>

/// The rows of miniGameDatas.
enum MINI_GAME_INDEX { MINI_GAME_HIT_MOUSE, MINI_GAME_FIND_CAT, MINI_GAME_FISHING, MINI_GAME_COUNT };

/// How the pages present a game, and the score that wins it. The name and the preview have Chinese twins.
struct MiniGameData {
    const char* key;
    const char* listIcon;
    const char* nameImage;
    const char* previewImage;
    int target;
};

inline constexpr std::array<MiniGameData, MINI_GAME_COUNT> miniGameDatas{{
    {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png", "Minigames/HitMouse/ui_name_hitmouse.png",
     "Minigames/HitMouse/mini_preview_hitmouse.png", 40},
    {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "Minigames/FindCat/ui_name_findcat.png",
     "Minigames/FindCat/mini_preview_findcat.png", 20},
    {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "Minigames/Fishing/ui_name_fishing.png",
     "Minigames/Fishing/mini_preview_fishing.png", 35},
}};

// What the games load when they start, and the module unloads when it is left.
inline constexpr const char* kHitMouseSheet = "Minigames/HitMouse/hitmouse.plist";
inline constexpr const char* kHitMouseArmatureFile = "Minigames/HitMouse/HitMouseAni.json";
inline constexpr const char* kFindCatSheet = "Minigames/FindCat/FindCatAni.plist";
inline constexpr const char* kFindCatArmatureFile = "Minigames/FindCat/FindCatAni.json";
inline constexpr const char* kFishingSheet = "Minigames/Fishing/Fishing.plist";
