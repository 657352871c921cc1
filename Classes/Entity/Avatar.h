#pragma once

#include "Entity/Row.h"

/// A part of the shopkeeper's outfit.
struct Avatar {
    explicit Avatar(const Row& row)
        : AvatarID(row.integer("AvatarID")), ClassID(row.integer("ClassID")), Index(row.integer("Index")),
          Name(row.text("Name")), UIIcon(row.text("UIIcon")), AniIcon(row.text("AniIcon")),
          IsLock(row.integer("IsLock")), ItemKey(row.text("ItemKey")), Price(row.integer("Price")) {}

    int AvatarID;
    int ClassID; ///< 0 suit, 1 coat, 2 trousers, 3 hat, 4 held item.
    int Index;   ///< Its order within the class.
    std::string Name;
    std::string UIIcon;  ///< As the editor offers it.
    std::string AniIcon; ///< As it is worn.
    int IsLock;          ///< 0 is free.
    std::string ItemKey; ///< Its unlock flag.
    int Price;
};
