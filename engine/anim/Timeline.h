#pragma once

#include "anim/Clip.h"
#include "scene/Node.h"

#include <functional>
#include <set>

namespace engine {

/// The clips of a layout file, as an action. It runs on any node and moves the nodes below it by name, skipping those
/// it can't find. It stays on the node when a clip ends, so it can be played again, until it is stopped like any action
/// or a later timeline of the same file replaces it. Hold it in a RefPtr to keep it beyond that.
///
///     auto* timeline = make<Timeline>("ui/UI_Hall.csb");
///     root->runAction(timeline);
///     timeline->play("aniOpenDoor", Loop::No);
class Timeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60;

    explicit Timeline(std::string layoutFile);

    /// A clip that the file lacks is reported, and ends at the next step.
    void play(const std::string& clip, Loop loop);
    /// Both work on the clip played last, or else the file's first.
    void playFrames(int from, int to, Loop loop);
    void stopAtFrame(int frame);
    void stop() { _playhead.stop(); }
    bool isPlaying() const { return _playhead.isPlaying(); }

    // A handler may replace or clear itself, and play another clip; the rest of the first is then not reported.

    void setEventHandler(std::function<void(const std::string& event)> handler) { _onEvent = std::move(handler); }
    /// Called at the last frame of each round.
    void setEndHandler(std::function<void()> handler) { _onEnd = std::move(handler); }

    void start(Node& node) override;
    std::optional<float> advance(ActionRun& run, float seconds) override;
    void finish() override { _node = nullptr; }
    bool replaces(const Action& earlier) const override;

private:
    struct Target {
        Pose rest;
        /// What any clip of the file changes.
        std::set<Property> properties;
    };

    const Clip& currentClip() const;
    void begin(const Playhead& playhead);
    void pose() const;

    std::string _file;
    std::vector<Clip> _clips;
    std::map<std::string, Target> _targets;
    Playhead _playhead;
    /// Counts the clips begun, which tells when a handler has begun another.
    unsigned _begun = 0;
    Node* _node = nullptr;
    std::function<void(const std::string&)> _onEvent;
    std::function<void()> _onEnd;
};

/// A node whose picture a timeline can change.
class PictureHolder {
public:
    virtual void setPicture(const std::string& name) = 0;

protected:
    PictureHolder() = default;
    PictureHolder(const PictureHolder&) = default;
    ~PictureHolder() = default;
};

} // namespace engine
