/*
 * Turns each skeleton source that names an output into a baked JSON file and an atlas of the
 * pictures it uses. Inheritance is resolved first, then one writer handles one source. Bones and
 * skins, and clips through a callback, pass short picture names to addFrame, which gathers them in
 * _frames; the atlas is therefore made only once the clips are spelled out. Checks report and
 * carry on, and nothing reaches the oven if the error count has risen.
 */
#include "data/Atlas.h"
#include "data/Clips.h"
#include "data/Inherit.h"
#include "data/Sources.h"

namespace bake {
namespace {

using namespace shape;

/// Checks one skeleton, finds its pictures and bakes it.
class SkeletonWriter {
public:
    SkeletonWriter(Json source, Pantry& pantry) : _source(std::move(source)), _pantry(pantry), _report(pantry.report) {}

    void write() {
        static const Schema schema{
            {"output", names()}, {"atlas", text()},   {"parts", names()},     {"language", oneOf({"en", "zh"})},
            {"name", text()},    {"size", pair()},    {"blend", amount()},    {"bones", object()},
            {"skins", object()}, {"clips", object()}, {"shrinkable", flag()},
        };
        const int errors = _report.count();
        checkKeys(_source, schema, "a skeleton", _report);
        require(_source, "bones", _report);
        // The stage must hold the names of all bones by the time spellOutClips gets it; its
        // callback sends pictures to addFrame.
        Stage stage{"bone", {}, [this](const Json& name) { addFrame(name.text, name.place); }};
        for (const Json& bone : _source["bones"].items) {
            checkBone(bone);
            stage.names.insert(bone.key);
        }
        for (const Json& skin : _source["skins"].items)
            checkSkin(skin);

        const Json& output = _source["output"];
        const auto atlases = atlasNames();
        // Several outputs mean several atlases unless "atlas" is set, but the baked skeleton names
        // just the first: outputs a.json and b.json both point to a.atlas.
        Json baked = Json::object({{"atlas", atlases.empty() ? "" : atlases.front()}, {"skins", Json::object()}});
        for (const char* key : {"name", "size", "blend", "bones", "skins"})
            if (_source.has(key))
                baked.set(key, _source[key]);
        baked.set("clips", spellOutClips(_source["clips"], stage, _report));

        // Stocked even when there are errors, so that later steps find the name.
        for (const auto& name : namesIn(output))
            _pantry.skeletons[name] = baked;
        if (_report.count() != errors)
            return;
        addAtlas(output.place, atlases, _frames, _pantry, _source["shrinkable"].flag);
        _pantry.oven.addFile(output.place, namesIn(output), baked.write());
    }

private:
    std::vector<std::string> atlasNames() const {
        if (_source.has("atlas"))
            return {_source["atlas"].text};
        auto atlases = namesIn(_source["output"]);
        for (auto& name : atlases)
            name = fs::path(name).replace_extension(".atlas").string();
        return atlases;
    }

    void checkBone(const Json& bone) {
        static const Schema schema{
            {"parent", text()},  {"at", pair()},         {"rotation", number()},
            {"scale", scale()},  {"opacity", opacity()}, {"visible", flag()},
            {"color", colour()}, {"picture", text()},    {"anchor", pair()},
        };
        checkKeys(bone, schema, "a bone", _report);
        addFrame(bone["picture"].text, bone["picture"].place);

        const Json& bones = _source["bones"];
        const Json& parent = bone["parent"];
        if (parent.isText() && !bones.has(parent.text))
            _report.error(parent.place, "there is no bone \"{}\"", parent.text);
        // Climbs from parent to parent until a bone has none or a name comes up twice, which ends
        // the walk in a loop. If a hangs from b and b from a, then for a the set becomes {b, a}
        // and holds a itself. A bone that merely hangs below such a loop isn't in its own set and
        // isn't reported.
        std::set<std::string> above;
        for (const Json* link = &parent; link->isText() && above.insert(link->text).second;)
            link = &bones[link->text]["parent"];
        if (above.contains(bone.key))
            _report.error(parent.place, "the bone \"{}\" hangs from itself", bone.key);
    }

    void checkSkin(const Json& skin) {
        if (!check(skin, object(), "a skin", _report))
            return;
        for (const Json& swap : skin.items) {
            check(swap, text(), "a skin's picture", _report);
            addFrame(swap.key, swap.place);
            addFrame(swap.text, swap.place);
        }
    }

    void addFrame(const std::string& shortName, const Place& place) {
        if (shortName.empty() || _frames.contains(shortName))
            return;
        const auto folders = namesIn(_source["parts"]);
        for (const auto& folder : folders) {
            // The folders are tried in order and the first hit wins. For Chinese, a folder's twin
            // goes before its plain picture, but a plain picture in an earlier folder still beats
            // a twin in a later one.
            std::string name = (fs::path(folder) / (shortName + ".png")).string();
            if (_source["language"].text == "zh" && _pantry.pictures.contains(chineseTwinOf(name)))
                name = chineseTwinOf(name);
            if (_pantry.pictures.contains(name)) {
                _frames[shortName] = name;
                return;
            }
        }
        _report.error(place, "there is no picture \"{}\" in the parts [{}]", shortName, fmt::join(folders, ", "));
    }

    Json _source;
    Pantry& _pantry;
    Report& _report;
    Frames _frames;
};

} // namespace

void addSkeletons(const fs::path& folder, Pantry& pantry) {
    pantry.eachSource(folder, [&](Json source) {
        // Tested before inheriting, so an output that only a base names doesn't count.
        if (source.has("output"))
            SkeletonWriter(inherit(std::move(source)), pantry).write();
    });
}

} // namespace bake
