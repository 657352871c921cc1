#pragma once

#include "GUI/PopupForm.h"

/// Offers a video in return for a gift. The menu bar plays it and brings the gift boxes afterwards; the offer itself
/// closes either way, and reports false to its opener.
class VideoRewardForm : public PopupForm {
public:
    VideoRewardForm() : PopupForm(WINDOW_ID_VIDEO_REWARD) {}
    bool init() override;
    void closeForm() override;

private:
    void createUI();
    void watch();
};
