#pragma once

#include "fishing/Fish.h"

#include <functional>

/// The line and its hook. It swings from the rod's tip until it is cast, and swings on once the hook is back. Its width
/// is its length.
class FishingLine : public engine::Sprite {
public:
    /// `onBack` hears that the hook is back, with its catch or with null. The catch still hangs on the hook.
    explicit FishingLine(std::function<void(Fish*)> onBack);

    void cast();
    /// Reels a fish in. It must be off the sea and at rest.
    void pull(Fish* fish);
    /// Gives up a cast whose hook has left the window.
    void turnBackAtEdge();
    /// Stretches the line to the hook; call it every step.
    void followHook() { setSize({hook->x(), height()}); }
    /// Holds both the swing and the hook.
    void setFrozen(bool frozen);

    bool isOut() const { return hook->hasActions(); }
    /// Null while the hook is bare.
    const Fish* getCatch() const { return _catch; }
    /// Where the hook catches, in the line's parent.
    engine::Rect hitBox() const;

private:
    engine::Action* moveHook(float seconds, float length);
    void reelIn(float pullFactor);
    void stopReelSound();
    void finish();

    std::function<void(Fish*)> _onBack;
    engine::Sprite* hook;
    Fish* _catch = nullptr;
    /// 0 while the reel is silent.
    engine::EffectHandle ropeSoundId = 0;
};
