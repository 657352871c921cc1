#pragma once

#include "Entity/Row.h"

/// The clip of a character's skeleton that plays for a numbered action.
struct RoleAction {
    explicit RoleAction(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), ActionName(row.optionalText("ActionName")),
          ActionID(row.integer("ActionID")) {}

    int ID; ///< The Role's.
    std::string Name;
    std::string ActionName;
    int ActionID;
};
