#pragma once

#include "scene/Node.h"

/// Nine places in the window, row by row from the bottom left.
enum class ZorvAlignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
enum class EZorvScale { None, X, Y, Both };

// The design size of a portrait screen, and its scale against 640 x 960. The scales are 0 until they are first needed.
inline float ZORV_DEFAULT_W = 640;
inline float ZORV_DEFAULT_H = 1280;
inline float ZORV_SCALE_X = 0;
inline float ZORV_SCALE_Y = 0;

/// Placement for screens that are made upright, for 640 x 960. The shop's own are wide, and use GTools.
class ZorvLayout {
public:
    static void ZorvLayoutInit();
    static float ZorvGetScaleX();
    static float ZorvGetScaleY();

    static float ZorvGetCenterX() { return ZorvGetCenterXY().x; }
    static float ZorvGetCenterY() { return ZorvGetCenterXY().y; }
    static engine::Vec2 ZorvGetCenterXY() { return ZorvGetScreenPoint({}, ZorvAlignment::Center); }
    static engine::Vec2 ZorvGetScreenPoint(engine::Vec2 offset, ZorvAlignment alignment);
    static void setRelativePos(engine::Node* node, engine::Vec2 offset, ZorvAlignment alignment, EZorvScale scale);
};
