#pragma once

#include "Entity/Row.h"

/// An animation that screens ask for by number.
struct Ani {
    explicit Ani(const Row& row)
        : ID(row.integer("ID")), FilePath(row.optionalText("FilePath")), FileName(row.optionalText("FileName")),
          AniName(row.optionalText("AniName")) {}

    int ID;
    std::string FilePath; ///< A layout or an armature file.
    std::string FileName; ///< The armature's name in that file.
    std::string AniName;  ///< The clip to play.
};
