#pragma once

#include "anim/Clip.h"
#include "core/Service.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

/// What a skeleton or armature file holds. Its instances share it.
struct Rig {
    static constexpr int kNoBone = -1;

    struct Bone {
        std::string name;
        int parent = kNoBone;
        Pose rest;
        Color color;
        std::optional<Vec2> anchor;
    };
    /// Which picture is shown in place of which.
    using Skin = std::map<std::string, std::string>;

    std::string file;
    std::string name;
    std::string atlas;
    Size size;
    float blendSeconds = 0;
    /// In drawing order.
    std::vector<Bone> bones;
    /// The bones' indices, each after its parent's.
    std::vector<int> parentsFirst;
    std::map<std::string, Skin> skins;
    std::vector<Clip> clips;

    int boneIndex(const std::string& bone) const;
};

/// The cache of rigs, and the register of armatures by name.
class Rigs : public Service<Rigs> {
public:
    /// A missing or damaged file is reported and gives a rig without bones and clips.
    std::shared_ptr<const Rig> load(const std::string& file);

    /// Makes the armature in a file known by its name.
    void addArmatureFile(const std::string& file);
    void removeArmatureFile(const std::string& file);
    /// Null when no registered file holds it.
    std::shared_ptr<const Rig> findArmature(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const Rig>> _rigs;
    std::map<std::string, std::shared_ptr<const Rig>> _armatures;
};

inline Rigs& rigs() {
    return Rigs::current();
}

} // namespace engine
