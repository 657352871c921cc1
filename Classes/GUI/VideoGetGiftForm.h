#pragma once

#include "GUI/PopupForm.h"

#include <array>

/// Four gift boxes after a video. The one that the player picks pays 20 to 70 coins, the others then show what they
/// held, and the pop-up leaves by itself, reporting true to its opener.
class VideoGetGiftForm : public PopupForm {
public:
    VideoGetGiftForm() : PopupForm(WINDOW_ID_VIDEO_GET_GIFT) {}
    bool init() override;

private:
    struct Gift {
        engine::Widget* box = nullptr;
        engine::Skeleton* animation = nullptr;
    };

    void createUI();
    void pick(const engine::Widget* picked);
    void openPicked(const Gift& gift);
    void openOther(const Gift& gift);
    engine::Node* showAmount(const Gift& gift, int coins);

    std::array<Gift, 4> _gifts;
};
