#pragma once

#include "Entity/Row.h"

/// A character who visits the shop.
struct Role {
    explicit Role(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), Json(row.optionalText("Json")),
          Atals(row.optionalText("Atals")), DefaultActionID(row.integer("DefaultActionID")), Size(row.size("Size")),
          ClothPos(row.point("ClothPos")), RateStarPos(row.point("RateStarPos")), SelectUIPos(row.point("SelectUIPos")),
          CheckOutPos1(row.point("CheckOutPos1")), CheckOutPos2(row.point("CheckOutPos2")),
          WaitSoundID(row.integer("WaitSoundID")), WrongSoundID(row.integer("WrongSoundID")),
          ThanksSoundID(row.integer("ThanksSoundID")), DespairSoundID(row.integer("DespairSoundID")),
          ByeSoundID(row.integer("ByeSoundID")) {}

    int ID;
    std::string Name;
    std::string Json;  ///< Its skeleton.
    std::string Atals; ///< The skeleton's atlas.
    int DefaultActionID;
    engine::Size Size;     ///< The box that takes taps.
    engine::Vec2 ClothPos; ///< Where its speech bubble is.
    engine::Vec2 RateStarPos;
    engine::Vec2 SelectUIPos;
    engine::Vec2 CheckOutPos1; ///< Where it stands at the till.
    engine::Vec2 CheckOutPos2;
    int WaitSoundID;
    int WrongSoundID;
    int ThanksSoundID;
    int DespairSoundID;
    int ByeSoundID;
};
