/*
 * Holds sample strokes as plain lists of points. The two reversed strokes are derived from the
 * forward ones through backwards, so a change to a forward stroke changes its reverse as well.
 */
#include "GUI/toys/SampleGestures.h"

namespace FingerRecognizer {

namespace {

/// Stops one point short of where the stroke began.
Path2D backwards(const Path2D& stroke) {
    // The stroke must not be empty, since rend() - 1 needs an element to step back over. The line
    // from 0 to 14 has 15 points and comes back as the 14 points from 14 to 1.
    return {stroke.rbegin(), stroke.rend() - 1};
}

} // namespace

Path2D SampleGestures::getGestureUpToDownLine() {
    Path2D line;
    for (int y = 0; y <= 14; ++y)
        line.push_back({0, static_cast<double>(y)});
    return line;
}

Path2D SampleGestures::getGestureDownToUpLine() {
    return backwards(getGestureUpToDownLine());
}

Path2D SampleGestures::getGestureCircle() {
    return {{127, 141}, {124, 140}, {120, 139}, {118, 139}, {116, 139}, {111, 140}, {109, 141}, {104, 144}, {100, 147},
            {96, 152},  {93, 157},  {90, 163},  {87, 169},  {85, 175},  {83, 181},  {82, 190},  {82, 195},  {83, 200},
            {84, 205},  {88, 213},  {91, 216},  {96, 219},  {103, 222}, {108, 224}, {111, 224}, {120, 224}, {133, 223},
            {142, 222}, {152, 218}, {160, 214}, {167, 210}, {173, 204}, {178, 198}, {179, 196}, {182, 188}, {182, 177},
            {178, 167}, {170, 150}, {163, 138}, {152, 130}, {143, 129}, {140, 131}, {129, 136}, {126, 139}};
}

Path2D SampleGestures::getGestureCircleR() {
    return backwards(getGestureCircle());
}

Path2D SampleGestures::getSwipeRight() {
    Path2D swipe;
    const auto run = [&swipe](int from, int to, int step) {
        // The end value is included, and the distance must be a whole number of steps or the loop
        // would run past it without ending.
        for (int x = from; x != to + step; x += step)
            swipe.push_back({static_cast<double>(x), 0});
    };
    run(80, 200, 10);
    // Starts on 200 again, so that point stands in the path twice in a row.
    run(200, 280, 10);
    run(270, 80, -10);
    return swipe;
}

} // namespace FingerRecognizer
