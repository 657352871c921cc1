#pragma once

#include "core/Geometry.h"
#include "core/Service.h"

namespace engine {

/// Maps the game's space onto the window. All of the design size is always shown, between bars if need be.
class View : public Service<View> {
public:
    /// The window, in pixels.
    Size frameSize() const { return _frame; }
    void setFrameSize(Size pixels) { _frame = pixels; }

    /// The game's space, in points. Until it is set, it is the frame's.
    Size designSize() const { return _design.isEmpty() ? _frame : _design; }
    void setDesignSize(Size points) { _design = points; }

    float pixelsPerPoint() const;
    /// Where the game's space lies in the frame, in whole pixels.
    Rect viewport() const;
    /// Pixels count from the frame's top left corner, as a window system does.
    Vec2 toPoint(Vec2 pixel) const;
    Vec2 toPixel(Vec2 point) const;

private:
    Size _frame;
    Size _design;
};

inline View& view() {
    return View::current();
}

/// The size of the game's space, in points.
inline Size windowSize() {
    return view().designSize();
}

inline Vec2 windowCenter() {
    return windowSize().center();
}

} // namespace engine
