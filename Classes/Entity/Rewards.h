#pragma once

#include "Entity/Row.h"

enum REWARD_TYPE : int { REWARD_TYPE_SHELF_1 = 1, REWARD_TYPE_SHELF_2, REWARD_TYPE_TITLE, REWARD_TYPE_BORDER };

enum REWARD_GET : int { REWARD_GET_FREE, REWARD_GET_MATCH, REWARD_GET_UNLOCK };

/// Something for the showcase: an object for the shelf, a title plate or a border.
struct Rewards {
    explicit Rewards(const Row& row)
        : ID(row.integer("ID")), Key(row.text("Key")), New(row.text("New")), Type(row.integer("Type")),
          Name(row.text("Name")), Icon1(row.integer("Icon1")), Icon2(row.integer("Icon2")),
          GetType(row.integer("GetType")), ClearCost(row.integer("ClearCost")),
          AniFileName(row.localizedText("AniFileName")) {}

    int ID;
    std::string Key; ///< Its unlock flag.
    std::string New; ///< The flag that marks it as new.
    int Type;        ///< A REWARD_TYPE.
    std::string Name;
    int Icon1;               ///< The Images id of its icon.
    int Icon2;               ///< The same, while it is still to be won.
    int GetType;             ///< A REWARD_GET.
    int ClearCost;           ///< Coins to unlock it.
    std::string AniFileName; ///< A shelf object's layout below ui/, or else a picture.
};
