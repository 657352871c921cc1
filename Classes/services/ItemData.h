#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

#include <string>

/// An item and where it has been put.
struct ItemData : engine::Object {
    ItemData() = default;
    ItemData(int id, int type, engine::Vec2 position) : id(id), type(type), position(position) {}

    int id = -1;
    int type = 0;
    engine::Vec2 position;
    std::string name;
    float scale = 1;
};
