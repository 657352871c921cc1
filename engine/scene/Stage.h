#pragma once

#include "core/Service.h"
#include "scene/InputRouter.h"
#include "scene/Layer.h"

namespace engine {

/// The stack of scenes, of which the top one runs. A change takes effect at the end of the step; until then the scene
/// that is leaving hears no input and runs no further actions or timers, and a later request replaces an earlier one.
class Stage : public Service<Stage> {
public:
    /// The logic always advances by this many seconds.
    static constexpr float kStep = 1.0f / 60;

    ~Stage() { clear(); }

    /// Null before the first scene has entered.
    Scene* runningScene() const { return _scenes.empty() ? nullptr : _scenes.back().get(); }

    /// Also runs the first scene. With a fade, the old scene darkens for half the time and the new one lightens for the
    /// other half; no input arrives meanwhile.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The scene beneath exits without clean-up, and enters again on popScene().
    void pushScene(Scene* scene);
    void popScene();
    /// A change is waiting or fading out.
    bool isLeaving() const { return _change.has_value(); }
    /// The same, or fading in.
    bool isChanging() const { return isLeaving() || _fadeInLeft > 0; }

    /// The timers of something that is no node. They run whatever the scene.
    Timers& timersOf(const void* target) { return _timers[target]; }

    // For the application.

    void step();
    void draw();
    void touch(TouchPhase phase, long id, Vec2 position);
    void keyReleased(Key key);
    InputRouter& input() { return _input; }
    /// Ends all scenes and timers.
    void clear();

private:
    struct Change {
        /// Null to pop.
        RefPtr<Scene> scene;
        bool keepsCurrent = false;
        float halfFade = 0;
        float elapsed = 0;
    };

    static void collectBusy(Node& node, std::vector<RefPtr<Node>>& busy);
    void advanceScene();
    void advanceChange();
    void leave(bool forGood);
    float darkness() const;

    std::vector<RefPtr<Scene>> _scenes;
    std::optional<Change> _change;
    float _fadeInSeconds = 0;
    float _fadeInLeft = 0;
    std::map<const void*, Timers> _timers;
    InputRouter _input;
};

inline Stage& stage() {
    return Stage::current();
}

} // namespace engine
