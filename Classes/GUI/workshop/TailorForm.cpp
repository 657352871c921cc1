/*
 * Lays out the chosen model's pattern and runs the drawing, up to the call of showCutType() that
 * hands over to the scissors. Touches on the pencil's box go through bringTool() until the pencil
 * lies on the first dot; from then on onPencilTouch() drags it from _currentPot to _targetPot, and
 * finishLine() and updatePot() move both on. _linesDrawn decides which dots those are. The halo,
 * the hint and both tools share _targetPot. Without a model or a complete pattern the step is
 * skipped.
 */
#include "GUI/workshop/TailorForm.h"

#include "Entity/ItemList.h"
#include "GUI/UIGuideForm.h"
#include "GUI/workshop/Handiwork.h"
#include "services/GTools.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPencil = 1;
constexpr int kScissors = 2;
constexpr float kPencilLeadFromBox = 0.5f;
constexpr float kPencilLead = 1;
constexpr float kPencilRest = 0.5f;
constexpr float kOutlineShowTime = 1;
constexpr float kOutlineFadeTime = 1;

} // namespace

bool TailorForm::init() {
    createUI();
    hideBanner();
    return true;
}

void TailorForm::createUI() {
    loadRoot(kLayout);
    fillWindow(find("Img_Bg"));
    find("Panel_Tool")->setPosition({GAME_DEFAULT_W, GAME_DEFAULT_H / 2});
    _halo = find("Node_Halo");

    _pencil.setUp(root(), kPencil, std::bind_front(&TailorForm::onPencilBoxTouch, this),
                  std::bind_front(&TailorForm::onPencilTouch, this));
    _scissors.setUp(root(), kScissors, std::bind_front(&TailorForm::onScissorsBoxTouch, this),
                    std::bind_front(&TailorForm::onScissorsTouch, this));
    // Runs an animation on the scissors' widget, so it must come after their setUp().
    setSnipping(false);

    const Model* model = Handiwork::chosenModel();
    if (model && layOutPattern(*model))
        showLineType();
    else
        skipSoon();
}

bool TailorForm::layOutPattern(const Model& model) {
    // Each pattern has a layout of its own, so that only its pictures are loaded.
    Node* layout = loadLayout(fmt::format("ui/Node_Pattern{}.csb", model.ID));
    find("Panel_Table")->addChild(layout);
    _pattern = layout->find(fmt::format("Panel_Content{}", model.ID));
    GTools::autoLayoutNode(_pattern, AUTO_LAYOUT_CENTER_X, AUTO_LAYOUT_BOTTOM);

    _linePanel = _pattern->find("Panel_DrawLine");
    _outlinePotPanel = _pattern->find("Panel_DrawPot");
    _materialPanel = _pattern->find("Panel_Material");
    _cuttingPotPanel = _pattern->find("Panel_TailorPot");
    for (Node* panel : {_linePanel, _outlinePotPanel, _cuttingPotPanel})
        hideWidgetItem(panel);
    for (Node* cloth : _materialPanel->children())
        Handiwork::dye(cloth);

    _outlinePots = Handiwork::numbered(_outlinePotPanel, "Img_Pot", static_cast<int>(model.LinePotCount.size()));
    // Dot names count pieces from 1: piece 0 uses names that begin with Img_Pot1_. A model with
    // only three counts leaves the fourth list empty.
    for (size_t piece = 0; piece < std::min(kPieceCount, model.TailorPotCount.size()); ++piece) {
        _piecePots[piece] =
            Handiwork::numbered(_cuttingPotPanel, fmt::format("Img_Pot{}_", piece + 1), model.TailorPotCount[piece]);
    }
    // Later code takes front() of these lists and divides by the number of outline dots, so one
    // empty list is enough to refuse the pattern.
    return !_outlinePots.empty() && std::ranges::none_of(_piecePots, &Pots::empty);
}

void TailorForm::setTarget(Node* pot) {
    _targetPot = pot;
    _halo->setVisible(pot != nullptr);
    // The halo is not part of the pattern's layout, so the dot's place goes through world space.
    if (pot)
        _halo->setPosition(_halo->toParentSpace(pot->worldPosition()));
}

void TailorForm::showPotLight(Node* pot, bool on) {
    pot->setColor(on ? kGreen : kWhite);
}

bool TailorForm::bringTool(HandTool& tool, TouchPhase phase, float lead) {
    if (phase == TouchPhase::Began) {
        playSound(RES_SOUND_ID_BUTTON);
        cancelGuide();
        tool.takeOut();
        tool.followFinger(lead);
    } else if (phase == TouchPhase::Moved) {
        tool.followFinger(lead);
        // The tool snaps on to the target during the drag, without waiting for the release.
        if (tool.pointsAt(_targetPot))
            tool.placeOn(_targetPot);
    } else {
        tool.putBack([this] { showGuide(); });
    }
    return tool.isPlaced();
}

void TailorForm::onScheduleGuide(UIGuideForm& hand) {
    // There is no target between the closed outline and the first piece, and so nothing to point
    // at.
    if (!_targetPot)
        return;
    const HandTool& tool = _cutting ? _scissors : _pencil;
    if (!tool.isPlaced()) {
        hand.showSlideGuide(tool.boxPoint(), _targetPot->worldPosition());
    } else if (!_cutting) {
        hand.showSlideGuide(_currentPot->worldPosition(), _targetPot->worldPosition());
    } else {
        // A piece takes one unbroken stroke, so the hand runs through all of its dots and not just
        // to the next.
        std::vector<Vec2> points;
        for (const Node* pot : cuttingPots())
            points.push_back(pot->worldPosition());
        hand.showLinePot(points);
    }
}

void TailorForm::showLineType() {
    showWidgetItem(_outlinePotPanel);
    _pencil.openBox();
    setTarget(_outlinePots.front());
    showPotLight(_targetPot, true);
    showGuide();
}

void TailorForm::onPencilBoxTouch(TouchPhase phase) {
    if (bringTool(_pencil, phase, kPencilLeadFromBox))
        updatePot();
}

void TailorForm::onPencilTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        playSound(RES_SOUND_ID_BUTTON);
        cancelGuide();
        showPotLight(_currentPot, true);
        _pencil.pickUp();
        _pencil.followFinger(kPencilLead);
    } else if (phase == TouchPhase::Moved) {
        _pencil.followFinger(kPencilLead);
        if (_pencil.touches(_targetPot))
            finishLine();
    } else {
        playSound(RES_SOUND_ID_TOOL_MISS);
        showPotLight(_currentPot, false);
        _pencil.flyHome();
        showGuide();
    }
}

void TailorForm::finishLine() {
    playSound(RES_SOUND_ID_STAR_DONE);
    // Half a second without a grip separates this line from the next drag.
    _pencil.disableGripFor(kPencilRest);
    _pencil.restOn(_targetPot);
    showPotLight(_targetPot, true);
    showPotLight(_currentPot, false);
    // The count goes up before the name is built, so the first line shows Img_Line1. The lights
    // above still need the old pair of dots, which updatePot() replaces, so it has to come last.
    _linePanel->find(fmt::format("Img_Line{}", ++_linesDrawn))->setVisible(true);
    updatePot();
}

void TailorForm::updatePot() {
    if (_linesDrawn == _outlinePots.size())
        return closeOutline();
    _currentPot = _outlinePots[_linesDrawn];
    // The remainder closes the outline: with five dots and four lines drawn, the pencil goes from
    // dot 4 to (4 + 1) % 5 = 0. When the fifth line is drawn, the check above ends the drawing.
    setTarget(_outlinePots[(_linesDrawn + 1) % _outlinePots.size()]);
    showPotLight(_targetPot, false);
    showGuide();
}

void TailorForm::closeOutline() {
    // Clearing the target hides the halo and leaves the hint without a goal while the outline is
    // shown for a second and fades for another. The scissors come only after that.
    setTarget(nullptr);
    _pencil.putAway();
    _outlinePotPanel->setVisible(false);
    playFanfare();
    _linePanel->runAction(
        sequence(delay(kOutlineShowTime), fadeOut(kOutlineFadeTime), conceal(), call([this] { showCutType(); })));
}
