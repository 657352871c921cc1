/*
 * Reads skeleton files into shared rigs. A file is read at its first load(), and the result, even
 * the empty rig of an unusable file, is handed out again until removeArmatureFile() drops it.
 * Reading takes the bones first, then turns parents' names into indices, then sorts by these. An
 * armature's name leads to the same object as its file's path.
 */
#include "anim/Rig.h"

#include "core/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// False when a bone's parent does not exist.
bool readBones(const Json& json, Rig& rig) {
    const auto bones = json.members();
    for (const auto& [name, bone] : bones) {
        const auto anchor = bone["anchor"] ? std::optional(bone["anchor"].pair()) : std::nullopt;
        rig.bones.push_back({name, Rig::kNoBone, Pose::read(bone), bone["color"].color(), anchor});
    }
    // A second pass, since a bone may name a parent that stands later in the file.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Json parent = bones[index].second["parent"];
        if (parent && (rig.bones[index].parent = rig.boneIndex(parent.text())) == Rig::kNoBone)
            return false;
    }
    return true;
}

/// False when some bones hang from each other in a circle.
bool sortParentsFirst(Rig& rig) {
    const auto addChildrenOf = [&rig](int parent) {
        for (int index = 0; index < std::ssize(rig.bones); ++index) {
            if (rig.bones[index].parent == parent)
                rig.parentsFirst.push_back(index);
        }
    };
    addChildrenOf(Rig::kNoBone);
    // Goes down level by level. With bone 2 a root, 0 below 2 and 1 below 0, the list grows from 2
    // to 2, 0 and then 2, 0, 1.
    for (std::size_t done = 0; done < rig.parentsFirst.size(); ++done) // NOLINT(modernize-loop-convert): it grows
        addChildrenOf(rig.parentsFirst[done]);
    // No root leads to a circle, so its bones are missing from the list.
    return rig.parentsFirst.size() == rig.bones.size();
}

Rig readRig(const std::string& file) {
    const Json json = Json::load(file);
    Rig rig;
    if (!json["bones"] || !readBones(json["bones"], rig) || !sortParentsFirst(rig)) {
        files().reportUnusable(file);
        return {};
    }
    rig.file = file;
    rig.name = json["name"].text();
    rig.atlas = json["atlas"].text();
    rig.size = json["size"].size();
    rig.blendSeconds = json["blend"].number();
    rig.clips = Clip::readAll(json["clips"]);
    for (const auto& [name, skin] : json["skins"].members()) {
        for (const auto& [plain, replacement] : skin.members())
            rig.skins[name][plain] = replacement.text();
    }
    return rig;
}

} // namespace

int Rig::boneIndex(const std::string& bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    return found == bones.end() ? kNoBone : static_cast<int>(found - bones.begin());
}

std::shared_ptr<const Rig> Rigs::load(const std::string& file) {
    auto& rig = _rigs[file];
    if (!rig)
        rig = std::make_shared<Rig>(readRig(file));
    return rig;
}

void Rigs::addArmatureFile(const std::string& file) {
    // The rig of an unusable file has an empty name and is not registered. Of two files with one
    // armature name, the later wins.
    if (const auto rig = load(file); !rig->name.empty())
        _armatures[rig->name] = rig;
}

void Rigs::removeArmatureFile(const std::string& file) {
    // Compares files, not names, so a name that another file has taken over stays.
    std::erase_if(_armatures, [&](const auto& entry) { return entry.second->file == file; });
    _rigs.erase(file);
}

std::shared_ptr<const Rig> Rigs::findArmature(const std::string& name) const {
    const auto found = _armatures.find(name);
    return found == _armatures.end() ? nullptr : found->second;
}

} // namespace engine
