#pragma once

#include "Entity/Row.h"

enum Resource_EnumID : int {
    RESOURCE_SCENE_SHARED = 1,
    RESOURCE_SCENE_LOADING,
    RESOURCE_SCENE_HOME,
    RESOURCE_SCENE_HALL,
    RESOURCE_SCENE_TOY,
    RESOURCE_SCENE_AVATAR,
    RESOURCE_SCENE_WORKSHOP,
};

/// A sprite sheet, and the screens that need it.
struct Resource {
    explicit Resource(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), Dir(row.optionalText("Dir")), File(row.optionalText("File")),
          Scene(row.integer("Scene")) {}

    int ID;
    std::string Name;
    std::string Dir;  ///< With its slash. A scene loads its sheets by their bare names, so leave it empty for those.
    std::string File; ///< Without its ending; empty when the row has no sheet.
    int Scene;        ///< A Resource_EnumID.
};
