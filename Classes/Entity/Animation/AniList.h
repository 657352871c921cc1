#pragma once

#include "Entity/Animation/Ani.h"
#include "Entity/ConfigDataCenter.h"
#include "Entity/Table.h"

namespace engine {
class Armature;
class Node;
class Timeline;
} // namespace engine

/// Makes animations by number. What it makes is autoreleased, and null for a number that it lacks.
class AniList : public zorv::Singleton<AniList> {
public:
    Ani* getAniByID(int id) { return _rows.find(&Ani::ID, id); }
    const std::string& getAnimationName(int id);

    /// The nodes of the row's layout.
    engine::Node* getAnimationByID(int id);
    /// The timeline to run on those nodes: paused at its start, or playing the row's clip.
    engine::Timeline* getActionTimeByID(int id, bool play, bool loop);
    engine::Armature* getAnimationArmature(int id);

    /// Both end the life of every record handed out so far.
    void initAniList(const rapidjson::Value* root) { _rows = Table<Ani>(root); }
    void releaseItemList() { _rows = {}; }

private:
    Table<Ani> _rows{ConfigDataCenter::getInstance()->animation()};
};
