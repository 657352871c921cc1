#pragma once

#include "Entity/Row.h"
#include "Entity/UnlockMode.h"

enum DECORATION_TYPE : int {
    DECORATION_TYPE_EYES = 1,
    DECORATION_TYPE_MOUTH,
    DECORATION_TYPE_HAT,
    DECORATION_TYPE_CLOTH,
    DECORATION_TYPE_DECO,
    DECORATION_TYPE_TEXTURE,
    DECORATION_TYPE_SCENE,
    DECORATION_TYPE_PICTURE,
    DECORATION_TYPE_COLOR,
};

/// Something on or around a doll. Orders name it by its place, from 1, among those of its type.
struct Decoration {
    explicit Decoration(const Row& row)
        : ID(row.integer("ID")), Key(row.text("Key")), IsLock(row.integer("IsLock")), Type(row.integer("Type")),
          Pics(row.pictures("Pics")), Coin(row.integer("Coin")), OutPut(row.integer("OutPut")) {}

    int ID;
    std::string Key;               ///< Its unlock flag.
    int IsLock;                    ///< An UNLOCK_MODE.
    int Type;                      ///< A DECORATION_TYPE.
    std::vector<std::string> Pics; ///< 0 is its icon, 1 the thing itself.
    int Coin;                      ///< What it costs to unlock.
    int OutPut;                    ///< What it adds to the doll's price.
};
