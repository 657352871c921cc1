#pragma once

#include "anim/Rig.h"
#include "gfx/Pictures.h"
#include "scene/Node.h"

#include <deque>
#include <functional>

namespace engine {

/// Who hears of a clip's course. A handler may play another clip or remove the skeleton.
struct ClipHandlers {
    std::function<void(const std::string& event)> onEvent{};
    /// At the end of each round.
    std::function<void()> onComplete{};
};

/// A figure of pictures on bones, which plays one clip at a time. The rig's origin is the node's. Playback is no
/// action: it goes on through stopAllActions() and clean-up. A clip that the rig lacks is reported and completes at the
/// next step, so nothing waits for it in vain.
class Skeleton : public Node {
public:
    /// With no frame list given, the one that the skeleton file names is used. `scale` enlarges the figure, not the
    /// node.
    explicit Skeleton(const std::string& file, const std::string& atlas = "", float scale = 1);

    /// Starts a clip now and forgets what was queued. After a clip that does not loop, its last pose stays.
    void play(const std::string& clip, Loop loop, ClipHandlers handlers = {});
    /// Starts a clip when those before it have completed a round, or now if none is playing.
    void queue(const std::string& clip, Loop loop, ClipHandlers handlers = {});
    /// The clip that is playing or was played last; empty before the first.
    std::string clipName() const;
    bool isPlaying() const { return _playhead.isPlaying(); }

    /// A skin that the rig lacks shows the plain pictures.
    void setSkin(const std::string& skin);

protected:
    Skeleton(std::shared_ptr<const Rig> rig, const std::string& atlas, float scale);

    const Rig& rig() const { return *_rig; }
    void draw(const Brush& brush) override;
    void playBack(float seconds) override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        Loop loop = Loop::No;
        ClipHandlers handlers;
    };

    const Clip& findClip(const std::string& name) const;
    void begin(Entry entry);
    std::vector<Pose> currentPoses() const;
    const Picture* findPicture(const std::string& name) const;

    std::shared_ptr<const Rig> _rig;
    Pictures::FrameList _frames;
    float _figureScale;
    const Rig::Skin* _skin = nullptr;
    Playhead _playhead;
    /// The bone of each track of the clip that is playing.
    std::vector<int> _trackBones;
    ClipHandlers _handlers;
    std::deque<Entry> _queue;
    /// Counts the clips begun, which tells when a handler has begun another.
    unsigned _begun = 0;
    std::vector<Pose> _blendFrom;
    float _blendLeft = 0;
};

} // namespace engine
