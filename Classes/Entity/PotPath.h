#pragma once

#include "Entity/Row.h"

/// One stretch of a seam in the sewing step.
struct PotPath {
    explicit PotPath(const Row& row)
        : ID(row.integer("ID")), Index(row.integer("Index")), Director(row.integer("Director")) {}

    int ID; ///< The seam.
    int Index;
    int Director; ///< 0 up, 1 right, 2 left, 3 up and right, 4 up and left.
};
