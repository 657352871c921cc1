#pragma once

#include "Entity/Row.h"

/// One step of a route through the hall.
struct Path {
    explicit Path(const Row& row)
        : PathID(row.integer("PathID")), Index(row.integer("Index")), Action(row.integer("Action")),
          Dot(row.text("Dot")), Zorder(row.integer("Zorder")), ScaleX(row.integer("ScaleX")),
          Delay(row.tenths("Delay")), IsBack(row.integer("IsBack")) {}

    int PathID; ///< The route.
    int Index;  ///< Its order within the route.
    int Action;
    std::string Dot; ///< The marker in the path layout that it leads to.
    int Zorder;
    int ScaleX;  ///< Negative mirrors the walker.
    float Delay; ///< Seconds to wait afterwards.
    int IsBack;
    engine::Vec2 position; ///< That of its marker, filled in by PathList.
};
