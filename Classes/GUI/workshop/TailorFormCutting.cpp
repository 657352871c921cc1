/*
 * Runs the cutting, one piece at a time, from showCutType() to finishStep(). updateCutPot() brings
 * out the dots of the current piece and targets the first; updateTailorPot() counts each dot
 * reached, and endStroke() judges the stroke when the finger lifts. A whole stroke sends the piece
 * away, and onPieceGone() starts the next or ends the step. A broken one begins again at the first
 * dot.
 */
#include "GUI/workshop/Handiwork.h"
#include "GUI/workshop/RepeatSprite.h"
#include "GUI/workshop/TailorForm.h"
#include "ScreenMetrics.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kScissorsLead = 0.5f;
constexpr float kPotInterval = 0.2f;
constexpr float kHintAfterStroke = Form::kHintDelay + 0.5f;
constexpr float kPieceWait = 0.2f;
constexpr float kPieceFlightTime = 0.5f;
constexpr int kDottedLineZ = -1;

/// The pieces leave upwards, to the right, downwards and to the left.
Vec2 offScreenPoint(size_t piece, Vec2 from) {
    // Only one coordinate changes, so the flight is straight: piece 1 leaves (100, 300) for 1.5
    // screen widths at height 300.
    const float across = 1.5f * GAME_DEFAULT_W;
    const float up = 1.5f * GAME_DEFAULT_H;
    return std::array<Vec2, 4>{{{from.x, up}, {across, from.y}, {from.x, -up}, {-across, from.y}}}.at(piece);
}

/// The line belongs to the pot at its end, and shows and hides with it.
void joinPots(const Node* from, Node* to) {
    if (auto* line = RepeatSprite::create(kStitchPicture)) {
        line->placeSprite(to->toLocal(from->worldPosition()), to->toLocal(to->worldPosition()));
        to->addChild(line, kDottedLineZ);
    }
}

} // namespace

void TailorForm::showCutType() {
    _cutting = true;
    _scissors.openBox();
    updateCutPot();
    showGuide();
}

void TailorForm::updateCutPot() {
    const Pots& pots = cuttingPots();
    for (size_t i = 0; i < pots.size(); ++i) {
        // Dots appear one after another: the fourth waits 3 * 0.2 = 0.6 seconds.
        pots[i]->runAction(sequence(delay(static_cast<float>(i) * kPotInterval), reveal()));
        // Each lies over the line that leaves it.
        pots[i]->setZOrder(-static_cast<int>(i));
        if (i > 0)
            joinPots(pots[i - 1], pots[i]);
    }
    _potsCut = 0;
    setTarget(pots.front());
}

void TailorForm::onScissorsBoxTouch(TouchPhase phase) {
    if (bringTool(_scissors, phase, 0)) {
        updateTailorPot();
        showGuide();
    }
}

void TailorForm::onScissorsTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        Handiwork::startNoise(RES_SOUND_ID_SCISSORS);
        cancelGuide();
        setSnipping(true);
        _scissors.pickUp();
        _scissors.followFinger(kScissorsLead);
    } else if (phase == TouchPhase::Moved) {
        _scissors.followFinger(kScissorsLead);
        if (_targetPot && _scissors.touches(_targetPot))
            updateTailorPot();
    } else {
        endStroke();
    }
}

void TailorForm::updateTailorPot() {
    showPotLight(_targetPot, true);
    const bool isLast = ++_potsCut == cuttingPots().size();
    // After counting, _potsCut is also the index of the next dot. With four dots, the first one
    // reached makes it 1 and the fourth makes it 4, where no dot is left.
    setTarget(isLast ? nullptr : cuttingPots()[_potsCut]);
    if (isLast)
        _scissors.showSparkles(false);
}

void TailorForm::endStroke() {
    Handiwork::stopNoise();
    setSnipping(false);
    showGuide(kHintAfterStroke);

    if (_potsCut == cuttingPots().size()) {
        playSound(RES_SOUND_ID_STAR_DONE);
        _scissors.restOn(cuttingPots().back());
        removeTailorPart();
        return;
    }
    playSound(RES_SOUND_ID_TOOL_MISS);
    _scissors.flyHome();
    for (Node* pot : cuttingPots())
        showPotLight(pot, false);
    _potsCut = 0;
    // The first dot counts as reached at once, so _potsCut goes from 0 to 1 and the second dot
    // becomes the target. The lights are put out beforehand, or the first would lose the one it
    // gets here.
    setTarget(cuttingPots().front());
    updateTailorPot();
}

void TailorForm::removeTailorPart() {
    // The grip stays off until onPieceGone() has set up new dots; until then cuttingPots() still
    // means the finished piece.
    _scissors.setGripEnabled(false);
    for (Node* pot : cuttingPots()) {
        // After a quick stroke some are still waiting to appear.
        pot->stopAllActions();
        pot->setVisible(false);
    }
    Node* piece = _materialPanel->find(fmt::format("Img_Material{}", _piece + 1));
    Tween* flight = eased(Easing::In, moveTo(kPieceFlightTime, offScreenPoint(_piece, piece->position())));
    piece->runAction(sequence(delay(kPieceWait), flight, conceal(), call([this] { onPieceGone(); })));
}

void TailorForm::onPieceGone() {
    if (_piece + 1 < kPieceCount) {
        // updateCutPot() reads the dots through _piece, so the number has to go up first.
        ++_piece;
        updateCutPot();
        _scissors.setGripEnabled(true);
    } else {
        _scissors.putAway();
        Handiwork::hop(_pattern);
        finishStep();
    }
}

void TailorForm::setSnipping(bool snipping) {
    auto* timeline = make<Timeline>(kLayout);
    _scissors.widget()->runAction(timeline);
    timeline->play(snipping ? "animation1" : "animation0", snipping ? Loop::Yes : Loop::No);
}
