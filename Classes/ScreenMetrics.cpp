#include "ScreenMetrics.h"

void setScreenMetrics(engine::Size frame) {
    const bool isWide = frame.width / frame.height > kLayoutSize.width / kLayoutSize.height;
    GAME_DEFAULT_W = isWide ? frame.width * kLayoutSize.height / frame.height : kLayoutSize.width;
    GAME_DEFAULT_H = isWide ? kLayoutSize.height : frame.height * kLayoutSize.width / frame.width;
    GAME_SCALE_X = GAME_DEFAULT_W / kLayoutSize.width;
    GAME_SCALE_Y = GAME_DEFAULT_H / kLayoutSize.height;
    GAME_DESTINY_X = frame.width / GAME_DEFAULT_W;
    GAME_DESTINY_Y = frame.height / GAME_DEFAULT_H;
}
