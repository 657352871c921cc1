/*
 * Shows a registered rig as a node of the rig's size. Both ways to play a movement end in the call
 * by name, which takes the looping from the clip itself.
 */
#include "anim/Armature.h"

#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {

Armature::Armature(const std::string& name) : Skeleton(rigs().findArmature(name), "", 1) {
    Node::setSize(rig().size);
    setAnchor({0.5f, 0.5f});
}

void Armature::playMovement(int index, ClipHandlers handlers) {
    // An index out of range goes on as a name, 7 as "7", instead of reading past the clips.
    const bool exists = index >= 0 && index < std::ssize(rig().clips);
    playMovement(exists ? rig().clips[index].name : std::to_string(index), std::move(handlers));
}

void Armature::playMovement(const std::string& name, ClipHandlers handlers) {
    const auto found = std::ranges::find(rig().clips, name, &Clip::name);
    play(name, found != rig().clips.end() && found->loops ? Loop::Yes : Loop::No, std::move(handlers));
}

void Armature::draw(const Brush& brush) {
    // Moves the rig's origin to the middle of the box, where the anchor lies.
    Skeleton::draw({brush.transform * Transform::of(size().center()), brush.color});
}

} // namespace engine
