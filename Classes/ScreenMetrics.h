#pragma once

#include "core/Geometry.h"

/// What every layout is made for.
inline constexpr engine::Size kLayoutSize{960, 640};

// Set once, at launch.

/// The design size: the layouts' size, grown one way until it has the shape of the window.
inline float GAME_DEFAULT_W = kLayoutSize.width;
inline float GAME_DEFAULT_H = kLayoutSize.height;
/// The design size over the layouts'.
inline float GAME_SCALE_X = 0;
inline float GAME_SCALE_Y = 0;
/// Device pixels to a point.
inline float GAME_DESTINY_X = 0;
inline float GAME_DESTINY_Y = 0;

/// The design size for a window of so many pixels.
engine::Size designSizeFor(engine::Size frame);
/// Works all of these out from the window's size in pixels.
void setScreenMetrics(engine::Size frame);
