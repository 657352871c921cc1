#pragma once

#include "GUI/Form.h"

#include <vector>

/// The hand that shows a child what to do next. It shows one hint at a time, at world points, and takes no touches.
class UIGuideForm : public Form {
public:
    UIGuideForm();
    bool init() override;

    void showClick(engine::Vec2 at);
    /// An arrow that bobs above the point.
    void showIndicator(engine::Vec2 at);
    /// The same, beside the hint that is showing.
    void addIndicator(engine::Vec2 at);
    /// Slides, rests and begins again.
    void showSlideGuide(engine::Vec2 from, engine::Vec2 to);
    /// Runs along the points without a rest. Fewer than two change nothing.
    void showLinePot(const std::vector<engine::Vec2>& points);
    /// Rubs to and fro about `end`.
    void showRoll(engine::Vec2 start, engine::Vec2 end);

    void autoHideGuide();
    void hideClick();
    void hideIndicator();
    // The sliding, running and rubbing hands are one and the same.
    void hideTrack();
    void hideRoll() { hideTrack(); }
    void hideLinePot() { hideTrack(); }
    void hideGuide() { hideTrack(); }

    bool isGuideShowing() const { return _tappingHand->isVisible() || _movingHand->isVisible(); }
    /// Each stands at the point that it shows, and is visible while it does.
    const engine::Node& tappingHand() const { return *_tappingHand; }
    const engine::Node& movingHand() const { return *_movingHand; }
    const engine::Node& indicator() const { return *_indicator; }

private:
    engine::Node* addPointer(int animationId);
    void point(engine::Node* pointer, engine::Vec2 at);
    void startTrack(const std::vector<engine::Vec2>& points, float speed, float rest);
    void startRoll(engine::Vec2 rollStartPoint, engine::Vec2 end);

    engine::Node* _movingHand = nullptr;
    engine::Node* _tappingHand = nullptr;
    engine::Node* _indicator = nullptr;
};
