/*
 * Plays a rig's clips and draws the figure. play() and queue() lead to begin(), which sets the
 * playhead, playBack() moves it on and calls the handlers, and draw() works out the poses afresh
 * from the playhead's time. Poses are relative to the parent bone, so drawing first chains them
 * from the roots down and then paints in the rig's own order. Clips and skins are held as plain
 * pointers into the rig, which `_rig` keeps alive.
 */
#include "anim/Skeleton.h"

#include "core/Log.h"
#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Lives as long as the program, since queue entries point to it.
const Clip kNoClip;

void blend(Pose& pose, const Pose& from, float shareLeft) {
    pose.position = lerp(pose.position, from.position, shareLeft);
    // Turns the shorter way round. From 350 to 10 degrees the remainder of 340 is -20, so with
    // half the share left the bone stands at 0, not at 180.
    pose.rotation += std::remainder(from.rotation - pose.rotation, 360.0f) * shareLeft;
    pose.scale = lerp(pose.scale, from.scale, shareLeft);
    pose.opacity = std::lerp(pose.opacity, from.opacity, shareLeft);
}

} // namespace

Skeleton::Skeleton(const std::string& file, const std::string& atlas, float scale)
    : Skeleton(rigs().load(file), atlas, scale) {}

Skeleton::Skeleton(std::shared_ptr<const Rig> rig, const std::string& atlas, float scale)
    : _rig(rig ? std::move(rig) : std::make_shared<Rig>()), _figureScale(scale) {
    // A given atlas goes before the rig's own. Without bones there is nothing to show, so no
    // frames are loaded.
    if (const std::string& frames = atlas.empty() ? _rig->atlas : atlas; !frames.empty() && !_rig->bones.empty())
        _frames = pictures().loadFrames(frames);
    setPlaysBack();
}

const Clip& Skeleton::findClip(const std::string& name) const {
    const auto found = std::ranges::find(_rig->clips, name, &Clip::name);
    if (found != _rig->clips.end())
        return *found;
    // A rig without a file has been reported as unusable already.
    if (!_rig->file.empty())
        logError("{} has no clip \"{}\"", _rig->file, name);
    return kNoClip;
}

void Skeleton::play(const std::string& clip, Loop loop, ClipHandlers handlers) {
    _queue.clear();
    begin({&findClip(clip), loop, std::move(handlers)});
}

void Skeleton::queue(const std::string& clip, Loop loop, ClipHandlers handlers) {
    // Looks at the queue too, so that a new clip goes behind those still waiting even if the
    // playhead has stopped.
    if (isPlaying() || !_queue.empty())
        _queue.push_back({&findClip(clip), loop, std::move(handlers)});
    else
        play(clip, loop, std::move(handlers));
}

void Skeleton::begin(Entry entry) {
    // The old poses must be taken before the playhead and the track bones change, as
    // currentPoses() reads both. Taken in the middle of a blend, they include it, so the figure
    // doesn't jump.
    if (_playhead.clip() && _rig->blendSeconds > 0) {
        _blendFrom = currentPoses();
        _blendLeft = _rig->blendSeconds;
    }
    _playhead = Playhead(*entry.clip, entry.loop == Loop::Yes);
    _trackBones.clear();
    // Looks the names up once per clip rather than at each frame. A track whose bone the rig lacks
    // gets kNoBone and is skipped later.
    for (const Track& track : entry.clip->tracks)
        _trackBones.push_back(_rig->boneIndex(track.target));
    _handlers = std::move(entry.handlers);
    ++_begun;
}

std::string Skeleton::clipName() const {
    return _playhead.clip() ? _playhead.clip()->name : "";
}

void Skeleton::setSkin(const std::string& skin) {
    const auto found = _rig->skins.find(skin);
    _skin = found == _rig->skins.end() ? nullptr : &found->second;
}

void Skeleton::playBack(float seconds) {
    // Comes before the check below, so a blend still runs out when the clip has stopped.
    _blendLeft = std::max(0.0f, _blendLeft - seconds);
    if (!isPlaying())
        return;
    const auto isSameClip = [this, begun = _begun] { return _begun == begun; };

    // The handlers are called as copies, since one that plays another clip replaces them.
    const Playhead::Passed passed = _playhead.advance(seconds);
    for (const std::string& event : passed.events) {
        if (const auto handler = _handlers.onEvent; handler && isSameClip())
            handler(event);
    }
    if (const auto handler = passed.end && isSameClip() ? _handlers.onComplete : nullptr)
        handler();
    // Asks again, because onComplete may have begun a clip itself, and then the queue has to wait
    // for that one.
    if (passed.end && isSameClip() && !_queue.empty()) {
        // The entry is taken out before the pop. begin() leaves the queue alone, so the front is
        // still the same one afterwards.
        begin(std::move(_queue.front()));
        _queue.pop_front();
    }
}

std::vector<Pose> Skeleton::currentPoses() const {
    std::vector<Pose> poses;
    poses.reserve(_rig->bones.size());
    for (const Rig::Bone& bone : _rig->bones)
        poses.push_back(bone.rest);
    for (std::size_t track = 0; track < _trackBones.size(); ++track) {
        if (_trackBones[track] != Rig::kNoBone)
            _playhead.clip()->tracks[track].apply(_playhead.time(), poses[_trackBones[track]]);
    }
    // The old poses' share falls evenly from 1 to 0: with a blend of 0.2 seconds and 0.05 left it
    // is 0.25. Time is left only if blendSeconds is above 0, so this doesn't divide by zero.
    for (std::size_t bone = 0; _blendLeft > 0 && bone < poses.size(); ++bone)
        blend(poses[bone], _blendFrom[bone], _blendLeft / _rig->blendSeconds);
    return poses;
}

const Picture* Skeleton::findPicture(const std::string& name) const {
    const auto found = _frames.find(_skin && _skin->contains(name) ? _skin->at(name) : name);
    return found == _frames.end() ? nullptr : &found->second;
}

void Skeleton::draw(const Brush& brush) {
    const std::vector<Pose> poses = currentPoses();
    const Brush root{brush.transform * Transform::of({}, 0, {_figureScale, _figureScale}), brush.color};

    std::vector<Brush> brushes(poses.size());
    // Parents come first here, so a parent's brush is ready when its children need it. A hidden
    // bone gets an opacity of 0, which passes on to them.
    for (const int index : _rig->parentsFirst) {
        const int parentIndex = _rig->bones[index].parent;
        const Brush& parent = parentIndex == Rig::kNoBone ? root : brushes[parentIndex];
        const Pose& pose = poses[index];
        brushes[index] = {parent.transform * Transform::of(pose.position, pose.rotation, pose.scale),
                          parent.color * kWhite.withAlpha(pose.visible ? pose.opacity : 0)};
    }

    // A second pass, since the drawing order may put a child behind its parent.
    for (std::size_t index = 0; index < poses.size(); ++index) {
        if (const Picture* picture = findPicture(poses[index].picture)) {
            const Rig::Bone& bone = _rig->bones[index];
            // The bone's anchor goes before the picture's pivot. A pivot in the middle of a 40 by
            // 20 picture moves its corner to -20, -10, so the picture turns about its middle.
            const Vec2 pivot = picture->size.at(bone.anchor.value_or(picture->pivot));
            // The bone's own colour is added here and not in the brushes, so children don't
            // inherit it.
            renderer().draw(*picture, {-pivot.x, -pivot.y, picture->size.width, picture->size.height},
                            {brushes[index].transform, brushes[index].color * bone.color});
        }
    }
}

} // namespace engine
