#pragma once

#include "Entity/Row.h"
#include "Entity/UnlockMode.h"

/// A doll body.
struct Model {
    explicit Model(const Row& row)
        : ID(row.integer("ID")), Key(row.text("Key")), IsLock(row.integer("IsLock")), Pics(row.pictures("Pics")),
          Colors(row.colors("Colors")), LinePotCount(row.integers("LinePotCount")),
          TailorPotCount(row.integers("TailorPotCount")), EyesPos(row.points("EyesPos")), Coin(row.integer("Coin")),
          OutPut(row.integer("OutPut")) {}

    int ID;
    std::string Key;               ///< Its unlock flag.
    int IsLock;                    ///< An UNLOCK_MODE.
    std::vector<std::string> Pics; ///< 0 is its icon; 11 to 13 are the body, its colour mask and its shadow.
    std::vector<engine::Color> Colors;
    std::vector<int> LinePotCount;   ///< An entry for each dot of the outline.
    std::vector<int> TailorPotCount; ///< The dots of each piece to cut.
    std::vector<engine::Vec2> EyesPos;
    int Coin;   ///< What it costs to unlock.
    int OutPut; ///< What it sells for.
};
