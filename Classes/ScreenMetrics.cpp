/*
 * Fits the layout size to the window's shape by keeping one side and stretching the other, then
 * stores the result and its ratios in globals.
 */
#include "ScreenMetrics.h"

engine::Size designSizeFor(engine::Size frame) {
    // A frame of 1920 x 1080 is wider than 960 x 640, so the height stays 640 and the width
    // becomes about 1138.
    if (frame.width / frame.height > kLayoutSize.width / kLayoutSize.height)
        return {frame.width * kLayoutSize.height / frame.height, kLayoutSize.height};
    return {kLayoutSize.width, frame.height * kLayoutSize.width / frame.width};
}

void setScreenMetrics(engine::Size frame) {
    const engine::Size design = designSizeFor(frame);
    GAME_DEFAULT_W = design.width;
    GAME_DEFAULT_H = design.height;
    GAME_SCALE_X = GAME_DEFAULT_W / kLayoutSize.width;
    GAME_SCALE_Y = GAME_DEFAULT_H / kLayoutSize.height;
    GAME_DESTINY_X = frame.width / GAME_DEFAULT_W;
    GAME_DESTINY_Y = frame.height / GAME_DEFAULT_H;
}
