#pragma once

#include "Engine.h"

#include <functional>
#include <string>
#include <vector>

class CTouchManager;
struct Item;

enum class EGameItemType : int { Plain };

/// Makes an image of a layout, its host, into something that is dragged onto targets. Its Item record says what happens
/// there: it flies in, or it counts a hit with every move, or it settles and waits for taps or strokes, each of which
/// is a hit. Let go elsewhere, it glides home. A target's tag is the number of hits that it still takes.
///
/// The item is a child of its host, and it is the host that moves, scales and hides.
class ItemWidget : public engine::Node {
public:
    using Callback = std::function<void(ItemWidget* sender)>;

    ItemWidget(engine::Image* host, int itemId, std::string image, std::string touchImage);
    bool init() override;
    /// False when its host, its record or its animation is missing; then it does nothing.
    bool isUsable() const { return _render != nullptr; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return _host && _host->isTouchEnabled(); }
    engine::Node* getRender() const { return _render; }

    // How the host rests. Each setter applies its value at once.

    engine::Vec2 getDefaultPosition() const { return _defaultPosition; }
    void setDefaultPosition(engine::Vec2 position);
    int getDefaultZOrder() const { return _defaultZOrder; }
    void setDefaultZOrder(int zOrder);
    float getDefaultScale() const { return _defaultScale; }
    void setDefaultScale(float scale);

    // Targets. The owner keeps them alive.

    /// Adds one.
    void setTargetWidget(engine::Widget* target) { _targets.push_back(target); }
    engine::Widget* getTargetWidget() const { return _targets.empty() ? nullptr : _targets.front(); }
    /// The one that the last move hit, or null.
    engine::Widget* getCollideTarget() const;
    /// Sends a gesture item on to another.
    void changeTargetWidget(engine::Widget* target);
    void clearTargets() { _targets.clear(); }

    /// Glides home or, with `flyOut`, off the left edge.
    void restoreItem();
    /// At home at once, without targets and with its touch off. A gesture item that has finished stays so.
    void reset();

    void showGestureTips();
    void hideGestureTips();

    Callback touchCallback;         ///< A drag begins.
    Callback triggerCallback;       ///< It has reached a target, or counted a hit off one.
    Callback finishTriggerCallback; ///< It has flown in, or its last gesture hit is over.
    Callback releaseCallback;       ///< It was let go.
    Callback hitCallback;           ///< A gesture hit lands,
    Callback hitBeganCallback;      ///< begins,
    Callback hitEndCallback;        ///< and ends.
    Callback clickCallback;         ///< It was tapped while not draggable.

    bool flyOut = false;
    bool draggable = true;
    /// Whether it goes home after the last gesture hit.
    bool autoRestore = true;

private:
    // The meanings of an Item record's numbers.
    enum AniType : int { kPicture, kReactsToHolding };
    enum CollisionType : int { kBoxesOverlap };
    enum TriggerType : int { kFlyIn, kCountDown, kGestures };
    enum GestureID : int { kTaps, kStrokes, kOtherStrokes };
    enum SoundTriggerType : int { kLoopsWhileHeld = 1 };

    void doWidget();
    engine::Node* createPlainRender() const;
    engine::Node* createAnimatedRender();
    void createTips(engine::Node* render);
    void showPicture(const std::string& picture);
    /// Whether it has clips for being taken and let go.
    bool reactsToHolding() const;
    /// The sound that loops while it is held; 0 for none.
    int heldSound() const;
    void stopHeldSound() const;

    // The steps that the owner hears of.

    void onItemTouch();
    void onItemTrigger() { report(triggerCallback); }
    void onFinishTriggerAnimation() { report(finishTriggerCallback); }
    /// An item that was `placed` stays where it is.
    void onItemRelease(bool placed);
    void onItemHit() { report(hitCallback); }
    void onItemHitBegan() { report(hitBeganCallback); }
    void onItemHitEnd() { report(hitEndCallback); }
    void onItemClick() { report(clickCallback); }
    void report(const Callback& callback);

    void onItemTouchListener(engine::TouchPhase phase);
    void TouchBegin();
    void TouchMove();
    void TouchEnd();
    void TouchClick() { onItemClick(); }
    float secondsTo(engine::Vec2 destination) const;
    /// Glides there, and takes on the first target's scale on the way.
    engine::Action* flyTo(engine::Vec2 destination) const;

    int checkCollidWithTarget() const;
    void playTriggerAnimation();
    void playTriggerSpineAnimation();
    void awaitGestures();
    void gestureClickCallBack(int code);
    void gestureCallBack(int code);
    void doGesture();
    void finishHit();

    engine::Image* _host;
    int _itemId;
    const Item* _item = nullptr;
    std::string _image;
    std::string _touchImage;

    engine::Vec2 _defaultPosition;
    int _defaultZOrder = 0;
    float _defaultScale = 1;

    std::vector<engine::Widget*> _targets;
    int _collideIndex = 0;
    /// The last gesture hit has begun.
    bool finished = false;

    engine::Node* _render = nullptr;
    engine::RefPtr<engine::Timeline> _timeline;
    engine::Node* _tips = nullptr;
    CTouchManager* _touchManager = nullptr;
};
