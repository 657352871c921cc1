#pragma once

#include "Engine.h"

/// The trophy shelf as it stands in the hall, with its origin at its centre. It keeps no choice of its own: it shows
/// what the showcase has saved.
class RewardShowRender : public engine::Sprite {
public:
    bool init() override;

    /// Redraws the nine places, the border and the title plate.
    void updateRewardShow();

private:
    void createUI();

    engine::Node* _layout = nullptr;
};
