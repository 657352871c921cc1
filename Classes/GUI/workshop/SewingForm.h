#pragma once

#include "GUI/Form.h"

#include <vector>

class RepeatSprite;
struct PotPath;

/// The sewing machine. The player threads its needle, and then pushes the doll along under it from each dot ("pot")
/// of the seam to the next. The needle stays where it is; the fabric creeps on for as long as the finger moves about
/// on the right side of where it came down.
class SewingForm : public Form {
public:
    SewingForm() : Form(WINDOW_ID_SEWING) {}
    bool init() override;

private:
    void createUI();
    void initData();
    void onScheduleGuide(UIGuideForm& hand) override;

    // Threading

    void showLine();
    void onThreadTouch(engine::TouchPhase phase);
    void pullThreadThrough();
    void showThreadedMachine(bool threaded);

    // Sewing

    void showSewing();
    void showStepLink();
    void onTouchContentCallBack(engine::TouchPhase phase);
    void feedFabric(engine::Vec2 push);
    void updatePot();
    void finishSeam();
    void stopMachine();

    engine::Node* fromPot() const { return _pots[_segment]; }
    engine::Node* targetPot() const { return _pots[_segment + 1]; }
    bool isSeamDone() const { return _segment + 1 >= _pots.size(); }

    engine::Widget* _touchPanel = nullptr;
    engine::Node* _fabric = nullptr;
    engine::Node* _potPanel = nullptr;
    engine::Node* _machine = nullptr;
    engine::Node* _needlePoint = nullptr;
    /// Shows which way to push.
    engine::Node* _arrow = nullptr;
    engine::Node* _threadingPanel = nullptr;
    engine::Node* _magnifier = nullptr;
    engine::Widget* _threadEnd = nullptr;
    engine::Node* _eye = nullptr;
    engine::RefPtr<engine::Timeline> _timeline;

    std::vector<engine::Node*> _pots;
    std::vector<PotPath*> _path;
    size_t _segment = 0;
    RepeatSprite* _stitches = nullptr;
    bool _threaded = false;
};
