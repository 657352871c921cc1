#pragma once

#include "Entity/Row.h"

/// A part of the hall that opens one or more screens.
struct Module {
    explicit Module(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), Key(row.text("Key")), IsUnlock(row.flag("IsUnlock")),
          PathID(row.integer("PathID")), WindowID(row.integers("WindowID")),
          IsPrepareEnable(row.flag("IsPrepareEnable")), IsCustomEnable(row.flag("IsCustomEnable")),
          Icon(row.optionalText("Icon")), Preview(row.optionalText("Preview")),
          IsCustomCheck(row.flag("IsCustomCheck")), PrepareSoundID(row.integer("PrepareSoundID")),
          Step1SoundID(row.integer("Step1SoundID")), Step2SoundID(row.integer("Step2SoundID")) {}

    int ID;
    std::string Name;
    std::string Key;
    bool IsUnlock;
    int PathID; ///< Its customers come along route 2 x PathID - 1 and leave along the next.
    std::vector<int> WindowID;
    bool IsPrepareEnable; ///< Whether it opens before the shop does.
    bool IsCustomEnable;
    std::string Icon;
    std::string Preview;
    bool IsCustomCheck;
    int PrepareSoundID;
    int Step1SoundID;
    int Step2SoundID;
};
