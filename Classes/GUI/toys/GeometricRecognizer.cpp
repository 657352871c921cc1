/*
 * Compares a finger's stroke with stored sample strokes and scores the nearest. Templates are
 * normalised when added and the stroke when recognised, both by normalizePath(), so that points of
 * equal index can be compared. The distance to each template is then the smallest found over a
 * range of angles, or that at angle 0 when rotation invariance is off. The helpers expect at least
 * one point, which addTemplate() and recognize() make sure of.
 */
#include "GUI/toys/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace FingerRecognizer {

namespace {

constexpr std::size_t kPointsPerGesture = 128;
constexpr double kSquareSize = 250;
// About 176.8, the distance from the square's centre to a corner. A mean distance this large
// scores 0.
constexpr double kHalfDiagonal = kSquareSize * std::numbers::sqrt2 / 2;
constexpr double kAngleRange = 45;
constexpr double kAnglePrecision = 2;
// About 0.618. Its square equals 1 minus itself, which lets the angle search reuse one probe in
// each round.
constexpr double kGoldenRatio = std::numbers::phi - 1;

double getDistance(Point2D a, Point2D b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double pathLength(const Path2D& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += getDistance(points[i - 1], points[i]);
    return length;
}

/// The mean distance between the points that both paths have.
double pathDistance(const Path2D& a, const Path2D& b) {
    // A stroke without length has a single point, so only the first points are compared then.
    const std::size_t count = std::min(a.size(), b.size());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += getDistance(a[i], b[i]);
    return sum / static_cast<double>(count);
}

Point2D centroid(const Path2D& points) {
    Point2D sum;
    for (const Point2D point : points)
        sum = {sum.x + point.x, sum.y + point.y};
    const auto count = static_cast<double>(points.size());
    return {sum.x / count, sum.y / count};
}

struct Box {
    Point2D least;
    Point2D most;
};

Box boundingBox(const Path2D& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point2D::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point2D::y);
    return {{left.x, top.y}, {right.x, bottom.y}};
}

/// Spreads the points evenly along the stroke. A stroke without length stays a single point.
Path2D resample(const Path2D& points) {
    // 128 points leave 127 gaps, so a stroke 254 long gets a point every 2 units.
    const double interval = pathLength(points) / (kPointsPerGesture - 1);
    Path2D result{points.front()};
    if (interval <= 0)
        return result;

    Point2D here = points.front();
    double walked = 0;
    // The index stays put after a point is placed, so one long segment can yield several. With an
    // interval of 2, a segment of 5 gives points at 2 and 4 and carries 1 over into the next
    // segment.
    for (std::size_t next = 1; next < points.size() && result.size() < kPointsPerGesture;) {
        const double ahead = getDistance(here, points[next]);
        if (walked + ahead >= interval) {
            // The distance walked is always below the interval here, so ahead is above 0 and the
            // division is sound. With 1 walked, an interval of 2 and 4 ahead, the share is 0.25.
            const double share = (interval - walked) / ahead;
            here = {std::lerp(here.x, points[next].x, share), std::lerp(here.y, points[next].y, share)};
            result.push_back(here);
            walked = 0;
        } else {
            walked += ahead;
            here = points[next++];
        }
    }
    // Rounding may have left the end just out of reach.
    result.resize(kPointsPerGesture, points.back());
    return result;
}

Path2D rotateBy(Path2D points, double radians) {
    const Point2D center = centroid(points);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    for (Point2D& point : points) {
        const Point2D arm{point.x - center.x, point.y - center.y};
        point = {center.x + arm.x * cosine - arm.y * sine, center.y + arm.x * sine + arm.y * cosine};
    }
    return points;
}

// Turns the path about its centre until the line from its first point to the centre has angle 0,
// so strokes drawn at different tilts start out alike.
Path2D rotateToZero(const Path2D& points) {
    const Point2D center = centroid(points);
    return rotateBy(points, -std::atan2(center.y - points.front().y, center.x - points.front().x));
}

// Each axis is stretched by itself: a path of 100 by 50 grows by 2.5 and by 5. An axis without
// extent, as in an exactly straight vertical line, is set to 0 to avoid dividing by zero.
Path2D scaleToSquare(Path2D points) {
    const Box box = boundingBox(points);
    for (const auto axis : {&Point2D::x, &Point2D::y}) {
        const double extent = box.most.*axis - box.least.*axis;
        for (Point2D& point : points)
            point.*axis = extent > 0 ? point.*axis * kSquareSize / extent : 0;
    }
    return points;
}

Path2D translateToOrigin(Path2D points) {
    const Point2D center = centroid(points);
    for (Point2D& point : points)
        point = {point.x - center.x, point.y - center.y};
    return points;
}

double distanceAtAngle(const Path2D& points, const GestureTemplate& gesture, double radians) {
    return pathDistance(rotateBy(points, radians), gesture.points);
}

} // namespace

void GeometricRecognizer::loadTemplates() {
    addTemplate(INPUT_KIND_UP_TO_DOWN_LINE, SampleGestures::getGestureUpToDownLine());
    addTemplate(INPUT_KIND_DOWN_TO_UP_LINE, SampleGestures::getGestureDownToUpLine());
    addTemplate(INPUT_KIND_CIRCLE, SampleGestures::getGestureCircle());
    addTemplate(INPUT_KIND_CIRCLE_R, SampleGestures::getGestureCircleR());
    addTemplate(INPUT_KIND_SWIPE_RIGHT, SampleGestures::getSwipeRight());
}

void GeometricRecognizer::addTemplate(E_INPUT_KIND kind, const Path2D& points) {
    // An empty path is left out because resample() reads the first point.
    if (!points.empty())
        _templates.push_back({kind, normalizePath(points)});
}

GestureMatch GeometricRecognizer::recognize(const Path2D& points) const {
    if (_templates.empty() || points.empty())
        return {INPUT_KIND_NONE, 0};

    const Path2D stroke = normalizePath(points);
    GestureMatch match{INPUT_KIND_NONE, 1};
    // Starting from the largest value lets the first template replace the initial match and its
    // score of 1.
    double best = std::numeric_limits<double>::max();
    for (const GestureTemplate& gesture : _templates) {
        if (const double distance = distanceAtBestAngle(stroke, gesture); distance < best) {
            best = distance;
            // A mean distance of 44.2 scores about 0.75, and one of 88.4 about 0.5.
            match = {gesture.kind, 1 - distance / kHalfDiagonal};
        }
    }
    return match;
}

// The order matters: turning changes the extents that scaling measures, and scaling moves the
// centre that the last step brings to the origin.
Path2D GeometricRecognizer::normalizePath(const Path2D& points) const {
    const Path2D even = resample(points);
    return translateToOrigin(scaleToSquare(_rotationInvariance ? rotateToZero(even) : even));
}

/// A golden-section search over the angle.
double GeometricRecognizer::distanceAtBestAngle(const Path2D& points, const GestureTemplate& gesture) const {
    struct Probe {
        double angle;
        double distance;
    };
    const auto probe = [&](double from, double towards) {
        const double angle = std::lerp(from, towards, kGoldenRatio);
        return Probe{angle, distanceAtAngle(points, gesture, angle)};
    };
    // Without rotation invariance both ends are 0, so both probes measure the unturned stroke and
    // the loop is skipped.
    double high = _rotationInvariance ? kAngleRange : 0;
    double low = -high;
    Probe lower = probe(high, low);
    Probe upper = probe(low, high);
    // Each round drops the part beyond the worse probe and keeps about 0.618 of the range, so 90
    // falls below 2 after 8 rounds. The better probe already lies where the narrowed range needs
    // one, so only one new distance is computed.
    while (high - low > kAnglePrecision) {
        if (lower.distance < upper.distance) {
            high = upper.angle;
            upper = lower;
            lower = probe(high, low);
        } else {
            low = lower.angle;
            lower = upper;
            upper = probe(low, high);
        }
    }
    return std::min(lower.distance, upper.distance);
}

} // namespace FingerRecognizer
