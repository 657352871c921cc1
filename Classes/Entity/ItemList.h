/*
 * Puts the game's items, modules, rewards, dolls and other records behind one object, so that
 * callers need not know the files. A look-up searches a single table and follows no references. A
 * number found in one record therefore takes a second call: the Icon1 of a reward goes to
 * getImageById.
 */
#pragma once

#include "Entity/Avatar.h"
#include "Entity/ConfigDataCenter.h"
#include "Entity/DailyTask.h"
#include "Entity/Decoration.h"
#include "Entity/Images.h"
#include "Entity/Item.h"
#include "Entity/Model.h"
#include "Entity/Module.h"
#include "Entity/PotPath.h"
#include "Entity/Rewards.h"
#include "Entity/Table.h"
#include "Entity/Toy.h"

/// The catalogue: ten tables, read on first use. A look-up gives the first record that matches, or null; lists are in
/// the order of their file.
class ItemList : public zorv::Singleton<ItemList> {
public:
    // The default is the shared configuration. The catalogue keeps no reference to the one it is
    // given.
    explicit ItemList(const ConfigDataCenter& config = *ConfigDataCenter::getInstance());

    Item* getItemByID(int id);
    Images* getImageById(int id);
    DailyTask* getDailyTaskByDay(int day);
    // A list, because the rows of one seam share their ID.
    std::vector<PotPath*> getPotPathListByID(int id);

    std::vector<Module*> getModules();
    Module* getModuleByID(int id);
    // A module can list several windows, so different window ids may lead to the same module.
    Module* getModuleByWindowID(int windowId);

    std::vector<Avatar*> getAvatar();
    Avatar* getAvatarByID(int id);
    /// Sorted by Index.
    std::vector<Avatar*> getAvatarClass(int classId);

    std::vector<Rewards*> getRewards();
    Rewards* getRewardById(int id);
    std::vector<Rewards*> getRewardsByType(int type);

    std::vector<Toy*> getToyList();
    Toy* getToyByID(int id);

    std::vector<Model*> getModelList();
    Model* getModelById(int id);
    Model* getModelByKey(const std::string& key);

    std::vector<Decoration*> getDecorationList();
    Decoration* getDecorationById(int id);
    Decoration* getDecorationByKey(const std::string& key);
    std::vector<Decoration*> getDecorationByType(int type);
    /// The index counts from 1.
    Decoration* getDecorationByTypeAndIndex(int type, int index);

private:
    // Members are initialized in the order of declaration, so the item file is asked for first and
    // the seams last.
    Table<Item> itemMap;
    Table<Images> imageList;
    Table<Module> moduleList;
    Table<DailyTask> dailyTaskMap;
    Table<Avatar> avatarList;
    Table<Rewards> rewardList;
    Table<Toy> toyList;
    Table<Model> modelList;
    Table<Decoration> decorationList;
    Table<PotPath> potPathList;
};
