/*
 * Turns a row of the animation table into a layout's nodes, a timeline or an armature.
 */
#include "Entity/Animation/AniList.h"

#include "Engine.h"

using namespace engine;

const std::string& AniList::getAnimationName(int id) {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    const Ani* ani = getAniByID(id);
    return ani ? ani->AniName : none;
}

Node* AniList::getAnimationByID(int id) {
    const Ani* ani = getAniByID(id);
    return ani ? loadLayout(ani->FilePath) : nullptr;
}

Timeline* AniList::getActionTimeByID(int id, bool play, bool loop) {
    const Ani* ani = getAniByID(id);
    if (!ani)
        return nullptr;
    auto* timeline = make<Timeline>(ani->FilePath);
    // Done before the clip is considered, so a row without a clip name stays paused at frame 0
    // even when play is true.
    timeline->stopAtFrame(0);
    if (play && !ani->AniName.empty())
        timeline->play(ani->AniName, loop ? Loop::Yes : Loop::No);
    return timeline;
}

Armature* AniList::getAnimationArmature(int id) {
    const Ani* ani = getAniByID(id);
    if (!ani) {
        logDebug("ani is NULL");
        return nullptr;
    }
    // The file has to be registered first, since the armature is then made by its name alone.
    rigs().addArmatureFile(ani->FilePath);
    auto* armature = make<Armature>(ani->FileName);
    if (!armature)
        logAssertion();
    return armature;
}
