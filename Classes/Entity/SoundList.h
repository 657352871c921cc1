/*
 * Loads its records from the sound table when the singleton is constructed, and answers look-ups
 * with pointers into them, null or an empty list without a match.
 */
#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Sound.h"
#include "Entity/Table.h"

/// Which file each sound id plays.
class SoundList : public zorv::Singleton<SoundList> {
public:
    Sound* getSoundByID(int id) { return _rows.find(&Sound::SoundID, id); }
    std::vector<Sound*> getSoundListByScene(int scene) { return _rows.where(&Sound::SceneID, scene); }
    std::vector<Sound*> getAllSounds() { return _rows.all(); }

private:
    Table<Sound> _rows{ConfigDataCenter::getInstance()->sound()};
};
