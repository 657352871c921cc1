#pragma once

#include "Engine.h"

/// A sticker. Its owner hears of drags and moves it; a tap shows its frame, and then a drag outside its circle turns
/// and resizes it.
class DecorateNode : public engine::Sprite {
public:
    using Listener = std::function<void(DecorateNode* sender, engine::TouchPhase phase)>;
    enum Status : int { kNormal, kEditing };

    /// Adopts both nodes. `touchRadius` is measured before scaling.
    DecorateNode(engine::Node* content, engine::Node* frame, float touchRadius);

    int getDecorationID() const { return _decorationId; }
    void setDecorationID(int id) { _decorationId = id; }
    void setStatus(Status status);
    void addTouchEventListener(Listener listener) { _listener = std::move(listener); }
    /// The touch that the listener is being told of.
    const engine::Touch& lastTouch() const { return _lastTouch; }

    // Those of the content, whose scale is always even.
    float getRotation() const { return _content->rotation(); }
    float getScale() const { return _content->scaleX(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    engine::Vec2 offsetOf(const engine::Touch& touch) const;
    void pose(float rotation, float scale);
    void tell(const engine::Touch& touch, engine::TouchPhase phase);

    engine::Node* _content;
    engine::Node* _frame;
    float _touchRadius;
    engine::Size _baseSize;
    Listener _listener;
    engine::Touch _lastTouch;
    int _decorationId = 0;
    Status _status = kNormal;

    // The touch in progress, and how things stood when it began.
    bool _bIsMoving = false;
    bool _beganInside = false;
    float _startRotation = 0;
    float _startDistance = 0;
    float _startScale = 1;
};
