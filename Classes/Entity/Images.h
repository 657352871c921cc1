#pragma once

#include "Entity/Row.h"

/// A picture that other records name by number.
struct Images {
    explicit Images(const Row& row) : ID(row.integer("ID")), Path(row.localizedText("Path")) {}

    int ID;
    std::string Path;
};
