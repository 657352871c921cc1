#pragma once

#include "GUI/Form.h"

class DollRender;

/// The stuffing machine. The flat doll rides in on a belt, the player presses the button, and it rides out plump.
class FillForm : public Form {
public:
    FillForm() : Form(WINDOW_ID_FILL) {}
    bool init() override;

private:
    void createUI();
    void createDoll();
    void onScheduleGuide(UIGuideForm& hand) override;

    void playDollEnter();
    void startFilling();
    void updateTime();
    void finishFilling();
    void playDollOut();

    void runBelt(float distance, Callback then);
    void showRunning(bool running);

    engine::Node* _dollPanel = nullptr;
    DollRender* _doll = nullptr;
    engine::Widget* _button = nullptr;
    engine::LoadingBar* _bar = nullptr;
    engine::Node* _marker = nullptr;
    float _trackLength = 0;
};
