#pragma once

#include "GUI/toys/SampleGestures.h"

namespace FingerRecognizer {

/// What a finger did.
enum E_INPUT_KIND : int {
    INPUT_KIND_CLICK = 0,
    INPUT_KIND_DOUBLE_CLICK = 1,
    INPUT_KIND_UP_TO_DOWN_LINE = 2,
    INPUT_KIND_DOWN_TO_UP_LINE = 3,
    INPUT_KIND_CIRCLE = 14,
    INPUT_KIND_CIRCLE_R = 15,
    INPUT_KIND_SWIPE_RIGHT = 33,
    INPUT_KIND_NONE = 34,
};

struct GestureTemplate {
    E_INPUT_KIND kind;
    Path2D points; ///< Normalised.
};

struct GestureMatch {
    E_INPUT_KIND kind;
    double score; ///< 1 is identical; very unlike strokes fall below 0.
};

/// Tells which known stroke a finger's stroke is most like. Both are spread over the same number of points, stretched
/// to a square and centred, so neither size, place nor speed matters; then their points are compared one by one.
class GeometricRecognizer {
public:
    /// Adds the sample gestures.
    void loadTemplates();
    /// Of two templates that fit equally well, the earlier wins.
    void addTemplate(E_INPUT_KIND kind, const Path2D& points);
    /// On, a stroke matches however it is turned. Set it before adding templates.
    void setRotationInvariance(bool invariant) { _rotationInvariance = invariant; }

    /// INPUT_KIND_NONE when there are no templates or no points.
    GestureMatch recognize(const Path2D& points) const;

private:
    Path2D normalizePath(const Path2D& points) const;
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& gesture) const;

    bool _rotationInvariance = false;
    std::vector<GestureTemplate> _templates;
};

} // namespace FingerRecognizer
