/*
 * Draws a line by cutting a box as long as the line from a repeating texture, then turning it
 * about its beginning.
 */
#include "GUI/workshop/RepeatSprite.h"

using namespace engine;

RepeatSprite* RepeatSprite::create(const std::string& file, RepeatDirection direction) {
    auto* sprite = make<RepeatSprite>();
    return sprite->initWithFile(file, direction) ? sprite : nullptr;
}

bool RepeatSprite::initWithFile(const std::string& file, RepeatDirection direction) {
    const Picture tile = pictures().get(file);
    if (!tile)
        return false;
    tile.texture->setRepeating(true);
    tile.texture->setSmooth(false);
    setPicture(tile);
    setAnchor({0, 0.5f});
    _tile = tile;
    _direction = direction;
    return true;
}

void RepeatSprite::placeSprite(Vec2 begin, Vec2 end) {
    _begin = begin;
    _end = end;
    const Vec2 way = end - begin;
    setLength(way.length());
    setPosition(begin);
    // The angle is negated: a way of (0, 10) is 90 degrees by atan2 and becomes -90.
    setRotation(-std::atan2(way.y, way.x) / kRadiansPerDegree);
}

void RepeatSprite::setLength(float length) {
    // Always cut from the unchanged tile: a 20-wide tile at length 50 shows two and a half
    // repeats.
    Rect box = Rect::of(_tile.size);
    (_direction == RepeatDirection::Horizontal ? box.width : box.height) = length;
    setPicture(_tile.part(box));
}
