#pragma once

#include "GUI/Form.h"
#include "GUI/workshop/HandTool.h"

#include <array>
#include <vector>

struct Model;

/// The cutting table. The player draws round the doll's pattern with the pencil, a drag from each dot ("pot") to the
/// next, and then cuts the four pieces of spare cloth off with the scissors, each in one stroke.
class TailorForm : public Form {
public:
    using Pots = std::vector<engine::Node*>;

    TailorForm() : Form(WINDOW_ID_TAILOR) {}
    bool init() override;

    /// The dot that the tool must reach next; null when there is none.
    engine::Node* targetPot() const { return _targetPot; }
    /// The dots of the piece that is being cut.
    const Pots& cuttingPots() const { return _piecePots[_piece]; }

private:
    static constexpr const char* kLayout = "ui/UI_Tailor.csb";
    static constexpr size_t kPieceCount = 4;

    void createUI();
    /// False when the model has no pattern that could be finished.
    bool layOutPattern(const Model& model);
    void setTarget(engine::Node* pot);
    static void showPotLight(engine::Node* pot, bool on);
    /// Drags a tool out of its box, and tells when it has come to lie on the target.
    bool bringTool(HandTool& tool, engine::TouchPhase phase, float lead);
    void onScheduleGuide(UIGuideForm& hand) override;

    // Drawing

    void showLineType();
    void onPencilBoxTouch(engine::TouchPhase phase);
    void onPencilTouch(engine::TouchPhase phase);
    void finishLine();
    void updatePot();
    void closeOutline();

    // Cutting

    void showCutType();
    void updateCutPot();
    void onScissorsBoxTouch(engine::TouchPhase phase);
    void onScissorsTouch(engine::TouchPhase phase);
    void updateTailorPot();
    void endStroke();
    void removeTailorPart();
    void onPieceGone();
    void setSnipping(bool snipping);

    HandTool _pencil;
    HandTool _scissors;
    engine::Node* _pattern = nullptr;
    engine::Node* _linePanel = nullptr;
    engine::Node* _outlinePotPanel = nullptr;
    engine::Node* _materialPanel = nullptr;
    engine::Node* _cuttingPotPanel = nullptr;
    /// Pulses round the target.
    engine::Node* _halo = nullptr;

    Pots _outlinePots;
    std::array<Pots, kPieceCount> _piecePots;
    engine::Node* _currentPot = nullptr;
    engine::Node* _targetPot = nullptr;
    size_t _linesDrawn = 0;
    size_t _piece = 0;
    size_t _potsCut = 0;
    bool _cutting = false;
};
