/*
 * Turns clips from their short forms into full ones. Each clip is first laid over its model, then
 * checked against a schema, and only then given to a ClipWriter, which counts on that check. The
 * writer settles the length and the default easing up front, because events and tracks are
 * measured against them. Faults go to the report while the work carries on, so the result alone
 * doesn't tell whether the clips were sound.
 */
#include "data/Clips.h"

#include "data/Inherit.h"

#include <algorithm>

namespace bake {
namespace {

using namespace shape;

Shape easing() {
    return oneOf({"inOut", "linear", "in", "out", "backOut", "bounceOut", "elasticOut", "step"});
}

/// The shape of one value of each property.
const Schema& properties() {
    static const Schema schema{{"x", number()},        {"y", number()},      {"rotation", number()},
                               {"scale", number()},    {"scaleX", number()}, {"scaleY", number()},
                               {"opacity", opacity()}, {"visible", flag()},  {"picture", text()}};
    return schema;
}

// Gives 0 for a plain value, as a missing item reads as a null whose number is 0. Finding the last
// time and sorting unchecked keys both lean on this.
double timeOf(const Json& key) {
    return key.at(0).number;
}

/// Lays a clip over the one that it is "like", which may be like another in turn.
Json withModel(Json clip, const Json& clips, Report& report, std::set<std::string> followed = {}) {
    const Json model = clip.take("like");
    if (model.isNull())
        return clip;
    // On a broken link the clip goes on without its model. `followed` holds the models met so far:
    // if a is like b and b like a, the walk from a notes b, then a, and stops when it meets b
    // again.
    if (!clips.has(model.text))
        report.error(model.place, "there is no clip \"{}\"", model.text);
    else if (!followed.insert(model.text).second)
        report.error(model.place, "the clip \"{}\" is like itself", model.text);
    else
        return merge(withModel(clips[model.text], clips, report, std::move(followed)), clip);
    return clip;
}

/// Spells out one clip whose own keys are sound.
class ClipWriter {
public:
    // Without a "length", the latest key sets it: keys at 0 and 0.5 make a clip of 0.5, while
    // plain values count as 0. The clip, stage and report are held by reference and must outlive
    // the writer.
    ClipWriter(const Json& clip, const Stage& stage, Report& report)
        : _clip(clip), _stage(stage), _report(report), _length(clip["length"].numberOr(lastTime(clip))),
          _ease(clip.has("ease") ? clip["ease"].text : "inOut") {}

    Json write() const {
        return Json::object(
            {{"length", _length}, {"loop", _clip["loop"].flag}, {"events", events()}, {"tracks", tracks()}});
    }

private:
    static double lastTime(const Json& clip) {
        double last = 0;
        for (const Json& target : clip["tracks"].items)
            for (const Json& track : target.items)
                for (const Json& key : track.items)
                    last = std::max(last, timeOf(key));
        return last;
    }

    Json events() const {
        Json events = Json::list(_clip["events"].items);
        std::ranges::stable_sort(events.items, {}, timeOf);
        // An event exactly at the end is still allowed.
        for (const Json& event : events.items)
            if (timeOf(event) > _length)
                _report.error(event.place, "the event \"{}\" comes after the clip's end", event.at(1).text);
        return events;
    }

    Json tracks() const {
        Json targets = Json::object();
        for (const Json& target : _clip["tracks"].items) {
            // An unknown target is reported, yet its tracks are still read so that their faults
            // show up in the same run.
            if (!_stage.names.contains(target.key))
                _report.error(target.place, "there is no {} \"{}\"", _stage.noun, target.key);
            if (!check(target, object(), '"' + target.key + '"', _report))
                continue;
            Json tracks = Json::object();
            for (const Json& track : target.items)
                if (properties().contains(track.key))
                    tracks.set(track.key, keysOf(track));
                else
                    _report.error(track.place, "there is no property \"{}\"", track.key);
            targets.set(target.key, std::move(tracks));
        }
        return targets;
    }

    Json keysOf(const Json& track) const {
        const bool isStepped = track.key == "visible" || track.key == "picture";
        // The first item decides the form: [[0, 1], [2, 5]] is a list of keys, [1, 5] or a bare 1
        // is a set of values to spread.
        std::vector<Json> keys = track.at(0).isList() ? track.items : spread(track, isStepped);
        for (Json& key : keys) {
            if (key.items.size() == 2)
                key.items.emplace_back(_ease);
            // A faulty key stays in the list, but the steps below need its three items and a valid
            // value.
            if (!checkKey(key, track.key))
                continue;
            // Replaces even an easing given in the key, since flags and picture names can't blend.
            if (isStepped)
                key.items[2] = "step";
            if (track.key == "picture")
                _stage.onPicture(key.at(1));
        }
        std::ranges::stable_sort(keys, {}, timeOf);
        return Json::list(std::move(keys));
    }

    /// Values that blend reach from the start to the end; those that change in steps each get an equal share.
    std::vector<Json> spread(const Json& track, bool isStepped) const {
        const std::vector<Json> values = track.isList() ? track.items : std::vector<Json>(1, track);
        if (values.empty())
            _report.error(track.place, "a track needs a value");
        if (values.size() > 1 && _length == 0)
            _report.error(track.place, "a list of values needs a \"length\" to be spread over");
        // With a length of 2, three blended values have 2 spans and land at 0, 1 and 2; four
        // stepped ones have 4 and land at 0, 0.5, 1 and 1.5. The lower bound of 1 keeps a single
        // blended value from dividing by zero.
        const double spans = std::max(1.0, static_cast<double>(values.size()) - (isStepped ? 0 : 1));
        std::vector<Json> keys;
        for (const Json& value : values) {
            keys.push_back(Json::list({_length * static_cast<double>(keys.size()) / spans, value}));
            // The new key has no place of its own, so errors in it point to the value it came
            // from.
            keys.back().place = value.place;
        }
        return keys;
    }

    bool checkKey(const Json& key, const std::string& property) const {
        static const Shape triple{"[time, value] or [time, value, easing]",
                                  [](const Json& value) { return value.isList() && value.items.size() == 3; }};
        // The size is checked first and a failure ends the chain, so later checks look at items
        // that exist. The property must be a known one, which tracks() has made sure of, or at()
        // throws.
        return check(key, triple, "a key", _report) && check(key.at(0), amount(), "a key's time", _report) &&
               check(key.at(1), properties().at(property), '"' + property + '"', _report) &&
               check(key.at(2), easing(), "an easing", _report);
    }

    const Json& _clip;
    const Stage& _stage;
    Report& _report;
    double _length;
    std::string _ease;
};

} // namespace

Json spellOutClips(const Json& clips, const Stage& stage, Report& report) {
    static const Schema schema{{"length", amount()},
                               {"loop", flag()},
                               {"ease", easing()},
                               {"tracks", object()},
                               {"events", listOf(tuple("[time, name]", {amount(), text()}))}};
    Json written = Json::object();
    for (const Json& source : clips.items)
        if (const Json clip = withModel(source, clips, report); checkKeys(clip, schema, "a clip", report))
            written.set(source.key, ClipWriter(clip, stage, report).write());
    return written;
}

} // namespace bake
