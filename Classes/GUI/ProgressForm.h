#pragma once

#include "GUI/Form.h"

/// What the two loading screens share: something to watch, and a bar that fills in four seconds. Nothing is really
/// being loaded.
class ProgressForm : public Form {
public:
    static constexpr float kFillSeconds = 4;

    ~ProgressForm() override;

protected:
    /// `purgesTextures` frees the unused textures when the screen is gone.
    ProgressForm(WINDOW_ID id, bool purgesTextures);
    /// Answers the frame that carries the bar and the animation.
    engine::Node* createUI();

private:
    void loadResouceSchedule();

    bool _purgesTextures;
    engine::Node* _marker = nullptr;
    engine::LoadingBar* _bar = nullptr;
};
