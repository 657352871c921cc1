#pragma once

#include <vector>

namespace FingerRecognizer {

/// A place in view coordinates: from the top left, with y growing downwards.
struct Point2D {
    double x = 0;
    double y = 0;
};

using Path2D = std::vector<Point2D>;

/// The strokes that the recogniser knows.
struct SampleGestures {
    static Path2D getGestureUpToDownLine();
    static Path2D getGestureDownToUpLine();
    /// From the top over the left side.
    static Path2D getGestureCircle();
    static Path2D getGestureCircleR();
    /// To the right and back.
    static Path2D getSwipeRight();
};

} // namespace FingerRecognizer
