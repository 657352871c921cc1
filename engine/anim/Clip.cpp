/*
 * Reads keyframe clips from JSON and works out what they do at a given time. Reading sorts keys
 * and events by time and drops empty tracks, and the rest of the code relies on both. A Playhead
 * moves the time on and reports the events it passes, while Track::apply turns a time into a
 * change to a pose. The two don't call each other: whoever plays a clip passes the time from one
 * to the other.
 */
#include "anim/Clip.h"

#include "gfx/View.h"
#include "scene/Timers.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// The window that layouts are made for.
constexpr Size kLayoutSize{960, 640};

const std::map<std::string, Property> kProperties{{"x", Property::X},
                                                  {"y", Property::Y},
                                                  {"rotation", Property::Rotation},
                                                  {"scale", Property::Scale},
                                                  {"scaleX", Property::ScaleX},
                                                  {"scaleY", Property::ScaleY},
                                                  {"opacity", Property::Opacity},
                                                  {"visible", Property::Visible},
                                                  {"picture", Property::Picture}};

const std::map<std::string, Easing> kEasings{{"linear", Easing::Linear},
                                             {"step", Easing::Step},
                                             {"in", Easing::In},
                                             {"out", Easing::Out},
                                             {"inOut", Easing::InOut},
                                             {"backOut", Easing::BackOut},
                                             {"bounceOut", Easing::BounceOut},
                                             {"elasticOut", Easing::ElasticOut}};

// A key is written as time, value and easing. The value is read both as number and as text,
// because the property isn't known here; an unknown easing becomes linear. The stable sort keeps
// keys of equal time in the order written, so the later one holds from that time on.
std::vector<Track::Keyframe> readKeys(const Json& json) {
    std::vector<Track::Keyframe> keys;
    for (const Json& key : json.items()) {
        const auto easing = kEasings.find(key.at(2).text());
        keys.push_back({key.at(0).number(), key.at(1).number(), key.at(1).text(),
                        easing == kEasings.end() ? Easing::Linear : easing->second});
    }
    std::ranges::stable_sort(keys, {}, &Track::Keyframe::time);
    return keys;
}

Clip readClip(const std::string& name, const Json& json) {
    Clip clip{name, json["length"].number(), json["loop"].flag(), {}, {}};
    for (const auto& [target, tracks] : json["tracks"].members()) {
        for (const auto& [property, track] : tracks.members()) {
            // Tracks without keys are left out because Track::apply reads a key without checking
            // that there is one. Unknown properties are skipped too.
            if (auto keys = readKeys(track); !keys.empty() && kProperties.contains(property))
                clip.tracks.push_back({target, kProperties.at(property), std::move(keys)});
        }
    }
    for (const Json& event : json["events"].items())
        clip.events.push_back({event.at(0).number(), event.at(1).text()});
    // Playhead walks the events with an index that only moves forward within a round, so they must
    // be in order of time.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

} // namespace

Pose Pose::read(const Json& json) {
    // A window 1200 wide has a surplus of 240 across, and one 800 wide has -160. `pin` picks how
    // much of it is added to the position.
    const Size surplus{windowSize().width - kLayoutSize.width, windowSize().height - kLayoutSize.height};
    return {json["at"].pair() + surplus.at(json["pin"].pair()),
            json["rotation"].number(),
            json["scale"].pair({1, 1}),
            json["opacity"].number(255),
            json["visible"].flag(true),
            json["picture"].text()};
}

// Position and rotation are added to the pose and scales multiply it, so a rest x of 100 and a
// track value of 20 give 120. The pose must therefore be a fresh rest pose each time, or the
// changes pile up. Opacity, visibility and picture replace what was there.
void Track::apply(float time, Pose& pose) const {
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Keyframe::time);
    // Before the first key its value already holds, and after the last key the last value stays.
    const Keyframe& last = next == keys.begin() ? *next : *(next - 1);
    float value = last.number;
    // The easing comes from the key ahead. Between 10 at 1 second and 20 at 3 seconds, a linear
    // way gives 17.5 at 2.5 seconds. The divisor can't be 0, since `next` lies later than `last`.
    if (next != keys.begin() && next != keys.end())
        value = std::lerp(value, next->number, ease(next->easing, (time - last.time) / (next->time - last.time)));

    switch (property) {
    case Property::X: pose.position.x += value; break;
    case Property::Y: pose.position.y += value; break;
    case Property::Rotation: pose.rotation += value; break;
    case Property::Scale: pose.scale = pose.scale * value; break;
    case Property::ScaleX: pose.scale.x *= value; break;
    case Property::ScaleY: pose.scale.y *= value; break;
    case Property::Opacity: pose.opacity = value; break;
    case Property::Visible: pose.visible = last.number != 0; break;
    case Property::Picture: pose.picture = last.picture; break;
    }
}

std::vector<Clip> Clip::readAll(const Json& clips) {
    std::vector<Clip> all;
    for (const auto& [name, clip] : clips.members())
        all.push_back(readClip(name, clip));
    return all;
}

Playhead::Playhead(const Clip& clip, bool loops, float from, float to)
    : _clip(&clip), _loops(loops), _playing(true), _from(from), _to(to), _time(from) {}

Playhead::Passed Playhead::advance(float seconds) {
    Passed passed;
    if (!_playing)
        return passed;
    _time += seconds;

    // Capped at the end of the range, so events beyond `_to` are not reported. Those before
    // `_from` are stepped over in silence.
    const double reached = std::min<double>(_time, _to) + kTimeTolerance;
    for (; _nextEvent < _clip->events.size() && _clip->events[_nextEvent].time <= reached; ++_nextEvent) {
        if (const Clip::Event& event = _clip->events[_nextEvent]; event.time >= _from)
            passed.events.push_back(event.name);
    }

    passed.end = _time + kTimeTolerance >= _to;
    if (passed.end) {
        _playing = _loops;
        // A loop keeps its overshoot: at 1.15 in a range from 0 to 1 it goes on at 0.15, and
        // events in that stretch come with the next advance. The overshoot is limited to one step,
        // so a range shorter than the steps builds up no growing backlog.
        _time = _loops ? _from + std::clamp<double>(_time - _to, 0, seconds) : _to;
        _nextEvent = 0;
    }
    return passed;
}

} // namespace engine
