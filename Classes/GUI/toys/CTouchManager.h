#pragma once

#include "Engine.h"
#include "GUI/toys/GeometricRecognizer.h"

#include <cstdint>
#include <functional>

/// Turns touches into input codes for one target: a tap or a double tap on it, and a long press or a stroke anywhere.
/// It swallows nothing, and keeps one press for all fingers.
class CTouchManager : public engine::Layer {
public:
    using Code = FingerRecognizer::E_INPUT_KIND;
    /// `end` is in view coordinates.
    using ClickHandler = std::function<void(Code code, engine::Vec2 end)>;
    using GestureHandler = std::function<void(Code code)>;

    /// The target must outlive the manager.
    CTouchManager(const engine::Node* target, ClickHandler onClick, GestureHandler onGesture);
    static CTouchManager* create(const engine::Node* target, ClickHandler onClick, GestureHandler onGesture);

    /// It listens only between these two.
    void addTouchCallback();
    void removeTouchCallback();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    static std::int64_t MilliSecondNow() { return engine::wallClock().milliseconds(); }
    void EffectFollow(const engine::Touch& touch) { _effect->setPosition(toLocal(touch.position)); }
    void FingerRecord(const engine::Touch& touch);
    Code FingerJudge() const;
    void Click() { DoSomething(FingerRecognizer::INPUT_KIND_CLICK); }
    void DoubleClick();
    /// Reports a finished press.
    void DoSomething(Code code);
    void forgetPress();

    const engine::Node* _target;
    ClickHandler _onClick;
    GestureHandler _onGesture;
    FingerRecognizer::GeometricRecognizer _recognizer;
    engine::Node* _effect;
    FingerRecognizer::Path2D _path;
    std::int64_t _pressStart = 0;
    engine::Vec2 _endPoint;
};
