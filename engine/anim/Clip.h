#pragma once

#include "core/Easing.h"
#include "core/Json.h"

#include <string>
#include <vector>

namespace engine {

/// What a clip can change about a node or a bone.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 255;
    bool visible = true;
    std::string picture;

    /// The rest pose that a layout or a skeleton gives.
    static Pose read(const Json& json);
};

enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Visible, Picture };

/// The course of one property of one named target.
struct Track {
    struct Keyframe {
        float time;
        float number;
        std::string picture;
        /// Of the way that leads into this key.
        Easing easing;
    };

    std::string target;
    Property property;
    /// In order of time, and never empty.
    std::vector<Keyframe> keys;

    /// Lays the track's value at that time over a pose.
    void apply(float time, Pose& pose) const;
};

/// A named animation: the keyframe core of timelines, skeletons and armatures.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    /// Only armatures ask the clip whether it loops.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// The clips of a file, in the order written.
    static std::vector<Clip> readAll(const Json& clips);
};

/// A place in a clip that moves on with time.
class Playhead {
public:
    /// What one advance came by.
    struct Passed {
        std::vector<std::string> events;
        bool end = false;
    };

    Playhead() = default;
    /// The clip must outlive the playhead.
    Playhead(const Clip& clip, bool loops) : Playhead(clip, loops, 0, clip.length) {}
    Playhead(const Clip& clip, bool loops, float from, float to);

    /// Null for a playhead made without one.
    const Clip* clip() const { return _clip; }
    float time() const { return static_cast<float>(_time); }
    bool isPlaying() const { return _playing; }
    void stop() { _playing = false; }

    Passed advance(float seconds);

private:
    const Clip* _clip = nullptr;
    bool _loops = false;
    bool _playing = false;
    float _from = 0;
    float _to = 0;
    double _time = 0;
    std::size_t _nextEvent = 0;
};

} // namespace engine
