/*
 * Turns what a box holds into a numbered movement of its armature and plays it, at once or after a
 * delay.
 */
#include "findcat/Box.h"

using namespace engine;

namespace {

enum Movement { kShowCat = 0, kShowEmpty = 1, kOpenCat = 4, kOpenEmpty = 5, kOpenWrong = 6 };

} // namespace

void Box::playInitAnimation() {
    playMovement(state == BOXSTATE_CAT ? kShowCat : kShowEmpty);
}

void Box::playOpenAnimation(float seconds) {
    playAfter(seconds, state == BOXSTATE_CAT ? kOpenCat : kOpenEmpty);
}

void Box::playOpenWrongAnimation(float seconds) {
    playAfter(seconds, kOpenWrong);
}

void Box::playAfter(float seconds, int movement) {
    // The delayed movement is an action of the box, so stopAllActions() would cancel it.
    if (seconds > 0)
        runAction(sequence(delay(seconds), call([this, movement] { playMovement(movement); })));
    else
        playMovement(movement);
}
