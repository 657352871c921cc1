#pragma once

#include "Engine.h"

/// Which side of the picture takes a line's length.
enum class RepeatDirection { Horizontal, Vertical };

/// A straight line between two points, made of one small picture laid end to end: a row of stitches.
class RepeatSprite : public engine::Sprite {
public:
    /// Null when the picture can't be loaded.
    static RepeatSprite* create(const std::string& file, RepeatDirection direction = RepeatDirection::Horizontal);
    bool initWithFile(const std::string& file, RepeatDirection direction);

    // Points are in the parent's space.

    void placeSprite(engine::Vec2 begin, engine::Vec2 end);
    void setBeginPos(engine::Vec2 point) { placeSprite(point, _end); }
    void setEndPos(engine::Vec2 point) { placeSprite(_begin, point); }
    /// Neither moves nor turns the line.
    void setLength(float length);

private:
    engine::Vec2 _begin;
    engine::Vec2 _end;
    RepeatDirection _direction = RepeatDirection::Horizontal;
    engine::Picture _tile;
};

/// The dash of cutting lines and seams.
inline constexpr const char* kStitchPicture = "imgs/tailor/ui_xian.png";
