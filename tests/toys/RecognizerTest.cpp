/*
 * Tests the stroke recognizer with drawn shapes, with an exact copy of a template, and with
 * strokes that have hardly any shape. The shaky strokes are built from ideal curves over a share
 * from 0 to 1, which drawnByHand() distorts from a seed, so a failure can be repeated by its
 * number.
 */
#include "GUI/toys/GeometricRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

using namespace FingerRecognizer;

namespace {

using Shape = std::function<Point2D(double share)>;

GeometricRecognizer loadedRecognizer() {
    GeometricRecognizer recognizer;
    recognizer.loadTemplates();
    return recognizer;
}

/// The shape as a hand would draw it: anywhere, at any size, askew, at a changing speed and with a tremble.
Path2D drawnByHand(const Shape& shape, unsigned seed) {
    std::mt19937 random(seed);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const Point2D center{between(200, 700), between(200, 400)};
    const Point2D radius{between(90, 200), between(90, 200)};
    const double slant = between(-0.12, 0.12);
    Path2D stroke;
    // Uneven steps stand for changing speed and give roughly 20 to 100 points. The stroke may stop
    // a little short of the curve's end.
    for (double share = 0; share < 1; share += between(0.01, 0.05)) {
        const Point2D p = shape(share);
        // The slant turns the shape by up to about 7 degrees before it is stretched differently in
        // width and height; the tremble comes last, so it does not grow with the size.
        stroke.push_back({center.x + (p.x + slant * p.y) * radius.x + between(-3, 3),
                          center.y + (p.y - slant * p.x) * radius.y + between(-3, 3)});
    }
    return stroke;
}

// Starts at (0, -1) and reaches (-1, 0) after a quarter turn. Negative turns run the other way
// round.
Point2D onCircle(double turns) {
    return {-std::sin(2 * std::numbers::pi * turns), -std::cos(2 * std::numbers::pi * turns)};
}

} // namespace

TEST(Recognizer, KnowsEachStrokeFromAShakyHand) {
    const std::pair<E_INPUT_KIND, Shape> shapes[] = {
        {INPUT_KIND_UP_TO_DOWN_LINE,
         [](double t) {
             return Point2D{0, 2 * t - 1};
         }},
        {INPUT_KIND_DOWN_TO_UP_LINE,
         [](double t) {
             return Point2D{0, 1 - 2 * t};
         }},
        {INPUT_KIND_CIRCLE, [](double t) { return onCircle(t); }},
        {INPUT_KIND_CIRCLE_R, [](double t) { return onCircle(-t); }},
        {INPUT_KIND_SWIPE_RIGHT,
         [](double t) {
             // Goes from -1 to 1 by half time and back to -1, so this swipe returns to where it
             // began.
             return Point2D{1 - std::abs(4 * t - 2), 0};
         }},
    };
    const GeometricRecognizer recognizer = loadedRecognizer();
    for (const auto& [kind, shape] : shapes) {
        for (unsigned seed = 0; seed < 20; ++seed) {
            const GestureMatch match = recognizer.recognize(drawnByHand(shape, seed));
            EXPECT_EQ(match.kind, kind) << "seed " << seed;
            EXPECT_GT(match.score, 0.5) << "kind " << kind << ", seed " << seed;
        }
    }
}

TEST(Recognizer, AnExactMatchScoresOneAndTheEarlierOfTwoEqualTemplatesWins) {
    GeometricRecognizer recognizer;
    const Path2D circle = SampleGestures::getGestureCircle();
    // With no templates loaded, the answer must be no kind at all.
    EXPECT_EQ(recognizer.recognize(circle).kind, INPUT_KIND_NONE);

    // The circle goes in first under the other circle's kind, and loadTemplates() adds to it
    // rather than replacing it. The wrong-looking kind in the answer proves that the earlier
    // template wins.
    recognizer.addTemplate(INPUT_KIND_CIRCLE_R, circle);
    recognizer.loadTemplates();
    EXPECT_EQ(recognizer.recognize(circle).kind, INPUT_KIND_CIRCLE_R);
    EXPECT_NEAR(recognizer.recognize(circle).score, 1, 1e-9);
}

TEST(Recognizer, DegenerateStrokesGetAFiniteScore) {
    // No points, one point, no length, and no width with doubled points: each could lead to a
    // division by zero when a stroke is resampled or scaled.
    const Path2D strokes[] = {
        {},
        {{5, 5}},
        {{5, 5}, {5, 5}, {5, 5}},
        {{0, 0}, {0, 0}, {0, 90}, {0, 90}},
        {{1e9, 1e9}, {1e9 + 1e-6, 1e9}}, // Its steps are lost in rounding, so resampling never reaches its end.
    };
    for (const Path2D& stroke : strokes)
        EXPECT_TRUE(std::isfinite(loadedRecognizer().recognize(stroke).score)) << stroke.size() << " points";
}
