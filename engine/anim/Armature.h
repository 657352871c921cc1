#pragma once

#include "anim/Skeleton.h"

namespace engine {

/// A skeleton that is made by the name under which its file was registered with rigs(), has that file's size, and whose
/// clips, its movements, know for themselves whether they loop. The rig's origin lies at the node's position, so its
/// box on screen is Rect::around(position(), size()). make() gives null for a name that is not registered.
class Armature : public Skeleton {
public:
    explicit Armature(const std::string& name);
    bool init() override { return !rig().name.empty(); }

    void playMovement(int index, ClipHandlers handlers = {});
    void playMovement(const std::string& name, ClipHandlers handlers = {});

protected:
    void draw(const Brush& brush) override;
};

} // namespace engine
