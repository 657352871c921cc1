#pragma once

#include "Entity/Row.h"

/// A piece that the repair games drag, tap or stroke.
struct Item {
    explicit Item(const Row& row)
        : ID(row.integer("ID")), Scene(row.integer("Scene")), Name(row.text("Name")), IsUnlock(row.flag("IsUnlock")),
          ItemKey(row.text("ItemKey")), Image(row.optionalText("Image")), BlockName(row.optionalText("BlockName")),
          AniType(row.integer("AniType")), CollisionType(row.integer("CollisionType")),
          TriggerAnimation(row.integer("TriggerAnimation")), StandScale(row.percent("StandScale")),
          TouchScale(row.percent("TouchScale")), TriggerType(row.integer("TriggerType")),
          ArmatureID(row.integer("ArmatureID")), TipsArmatureID(row.integer("TipsArmatureID")),
          GestureID(row.integer("GestureID")), SoundID(row.integers("SoundID")),
          SoundTriggerType(row.integer("SoundTriggerType")) {}

    int ID;
    int Scene;
    std::string Name;
    bool IsUnlock;
    std::string ItemKey;
    std::string Image;
    std::string BlockName; ///< The child that must meet the target; empty for the item itself.
    int AniType;           ///< 0 is a plain picture.
    int CollisionType;     ///< 0: the boxes overlap; otherwise a point lies in the target.
    int TriggerAnimation;  ///< Not 0: it flies into the target.
    float StandScale;
    float TouchScale;
    int TriggerType;          ///< 0 plays the animation, 1 counts a hit, 2 waits for gestures.
    int ArmatureID;           ///< An Ani id.
    int TipsArmatureID;       ///< An Ani id.
    int GestureID;            ///< 0 is a tap, 1 and 2 are strokes.
    std::vector<int> SoundID; ///< The second loops while it is held...
    int SoundTriggerType;     ///< ...if this is 1.
};
