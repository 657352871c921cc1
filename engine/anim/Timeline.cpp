/*
 * Plays the clips of a layout file on the nodes below the one it runs on. The constructor notes
 * for each target its rest pose and the properties that the file's clips change. After that
 * begin(), start() and advance() all end up in pose(), which writes the state at the playhead's
 * time to the nodes. It may be played before it is started: the playhead is set at once, and the
 * nodes follow in start().
 */
#include "anim/Timeline.h"

#include "core/Log.h"

#include <algorithm>

namespace engine {
namespace {

const Clip kNoClip;

/// The first node of that name below a layout's node, in the order in which the scene is searched.
Json findNode(const Json& parent, const std::string& name) {
    // Goes down into a child before it tries the next one, so a match deep below the first child
    // wins over the second child itself.
    for (const Json& child : parent["children"].items()) {
        if (Json found = child["name"].text() == name ? child : findNode(child, name))
            return found;
    }
    return {};
}

void set(Node& node, Property property, const Pose& pose) {
    switch (property) {
    case Property::X: return node.setX(pose.position.x);
    case Property::Y: return node.setY(pose.position.y);
    case Property::Rotation: return node.setRotation(pose.rotation);
    case Property::Scale: return node.setScale(pose.scale.x, pose.scale.y);
    case Property::ScaleX: return node.setScaleX(pose.scale.x);
    case Property::ScaleY: return node.setScaleY(pose.scale.y);
    case Property::Opacity: return node.setOpacity(pose.opacity);
    case Property::Visible: return node.setVisible(pose.visible);
    // A node that can't hold a picture is left as it is.
    case Property::Picture:
        if (auto* holder = dynamic_cast<PictureHolder*>(&node))
            holder->setPicture(pose.picture);
    }
}

} // namespace

Timeline::Timeline(std::string layoutFile) : _file(std::move(layoutFile)) {
    const Json layout = Json::load(_file);
    _clips = Clip::readAll(layout["clips"]);
    // Gathers over all clips, not just one, so that a property moved by an earlier clip goes back
    // to rest in a clip without a track for it.
    for (const Clip& clip : _clips) {
        for (const Track& track : clip.tracks)
            _targets[track.target].properties.insert(track.property);
    }
    // The rest comes from the file and not from the live node, which a clip may already have
    // moved.
    for (auto& [name, target] : _targets)
        target.rest = Pose::read(findNode(layout, name));
}

const Clip& Timeline::currentClip() const {
    if (_playhead.clip())
        return *_playhead.clip();
    return _clips.empty() ? kNoClip : _clips.front();
}

void Timeline::play(const std::string& clip, Loop loop) {
    const auto found = std::ranges::find(_clips, clip, &Clip::name);
    // A file without any clip has been reported as unusable, or has nothing to move.
    if (found == _clips.end() && !_clips.empty())
        logError("{} has no clip \"{}\"", _file, clip);
    begin({found == _clips.end() ? kNoClip : *found, loop == Loop::Yes});
}

void Timeline::playFrames(int from, int to, Loop loop) {
    // Frames become seconds: 30 to 90 gives 0.5 to 1.5.
    begin({currentClip(), loop == Loop::Yes, from / kFramesPerSecond, to / kFramesPerSecond});
}

void Timeline::begin(const Playhead& playhead) {
    _playhead = playhead;
    ++_begun;
    pose();
}

void Timeline::stopAtFrame(int frame) {
    // A range of a single frame puts the nodes there, and stop() then keeps advance() from going
    // on.
    playFrames(frame, frame, Loop::No);
    stop();
}

void Timeline::pose() const {
    if (!_node || !_playhead.clip())
        return;
    for (const auto& [name, target] : _targets) {
        // Searches anew each time, so no pointer is kept to a node that may have been removed.
        Node* node = _node->search(name);
        if (!node)
            continue;
        // Starts from rest rather than from the last pose, so the result depends on the time
        // alone.
        Pose pose = target.rest;
        for (const Track& track : _playhead.clip()->tracks) {
            if (track.target == name)
                track.apply(_playhead.time(), pose);
        }
        for (const Property property : target.properties)
            set(*node, property, pose);
    }
}

void Timeline::start(Node& node) {
    _node = &node;
    pose();
}

std::optional<float> Timeline::advance(ActionRun& run, float seconds) {
    if (!isPlaying())
        return std::nullopt;
    const Playhead::Passed passed = _playhead.advance(seconds);
    // Comes before the handlers, so they find the nodes in place and what they change isn't
    // overwritten in this step.
    pose();
    // A handler may also stop the action, after which the remaining events and the end are not
    // reported.
    const auto isSameClip = [&, begun = _begun] { return _begun == begun && !run.stopped; };
    for (const std::string& event : passed.events) {
        if (const auto handler = _onEvent; handler && isSameClip())
            handler(event);
    }
    if (const auto handler = passed.end && isSameClip() ? _onEnd : nullptr)
        handler();
    // The same answer as when idle, so a clip's end doesn't end the action.
    return std::nullopt;
}

bool Timeline::replaces(const Action& earlier) const {
    // Timelines of different files can run on one node side by side.
    const auto* timeline = dynamic_cast<const Timeline*>(&earlier);
    return timeline && timeline->_file == _file;
}

} // namespace engine
