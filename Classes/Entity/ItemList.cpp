/*
 * Answers look-ups in the catalogue by handing each to the table that holds the rows. The
 * constructor fills the tables from the configuration roots, and after that the methods only
 * search. The pointers lead to the tables' own records, so they are good only as long as the
 * catalogue lives.
 */
#include "Entity/ItemList.h"

#include "services/GTools.h"

// Asks for every root at once, so the first use of the catalogue also reads those files that
// nobody has opened yet. A file that can't be read hands its table a null root.
ItemList::ItemList(const ConfigDataCenter& config)
    : itemMap(config.item()), imageList(config.images()), moduleList(config.module()), dailyTaskMap(config.dailyTask()),
      avatarList(config.avatar()), rewardList(config.rewards()), toyList(config.toys()), modelList(config.models()),
      decorationList(config.decoration()), potPathList(config.potpath()) {}

Item* ItemList::getItemByID(int id) {
    return itemMap.find(&Item::ID, id);
}

Images* ItemList::getImageById(int id) {
    return imageList.find(&Images::ID, id);
}

DailyTask* ItemList::getDailyTaskByDay(int day) {
    return dailyTaskMap.find(&DailyTask::ID, day);
}

std::vector<PotPath*> ItemList::getPotPathListByID(int id) {
    // Index plays no part here, unlike in getAvatarClass, so the stretches of a seam come as the
    // file lists them.
    return potPathList.where(&PotPath::ID, id);
}

std::vector<Module*> ItemList::getModules() {
    return moduleList.all();
}

Module* ItemList::getModuleByID(int id) {
    return moduleList.find(&Module::ID, id);
}

Module* ItemList::getModuleByWindowID(int windowId) {
    // Position 0 is a match too, hence >= 0: in a WindowID list of 4 and 7, window 4 is found at 0
    // and window 7 at 1.
    return moduleList.findIf([&](const Module& row) { return GTools::findValueInList(row.WindowID, windowId) >= 0; });
}

std::vector<Avatar*> ItemList::getAvatar() {
    return avatarList.all();
}

Avatar* ItemList::getAvatarByID(int id) {
    return avatarList.find(&Avatar::AvatarID, id);
}

std::vector<Avatar*> ItemList::getAvatarClass(int classId) {
    return avatarList.where(&Avatar::ClassID, classId, &Avatar::Index);
}

std::vector<Rewards*> ItemList::getRewards() {
    return rewardList.all();
}

Rewards* ItemList::getRewardById(int id) {
    return rewardList.find(&Rewards::ID, id);
}

std::vector<Rewards*> ItemList::getRewardsByType(int type) {
    return rewardList.where(&Rewards::Type, type);
}

std::vector<Toy*> ItemList::getToyList() {
    return toyList.all();
}

Toy* ItemList::getToyByID(int id) {
    return toyList.find(&Toy::ID, id);
}

std::vector<Model*> ItemList::getModelList() {
    return modelList.all();
}

Model* ItemList::getModelById(int id) {
    return modelList.find(&Model::ID, id);
}

Model* ItemList::getModelByKey(const std::string& key) {
    return modelList.find(&Model::Key, key);
}

std::vector<Decoration*> ItemList::getDecorationList() {
    return decorationList.all();
}

Decoration* ItemList::getDecorationById(int id) {
    return decorationList.find(&Decoration::ID, id);
}

Decoration* ItemList::getDecorationByKey(const std::string& key) {
    return decorationList.find(&Decoration::Key, key);
}

std::vector<Decoration*> ItemList::getDecorationByType(int type) {
    return decorationList.where(&Decoration::Type, type);
}

Decoration* ItemList::getDecorationByTypeAndIndex(int type, int index) {
    const auto ofType = getDecorationByType(type);
    // With five records of the type, index 1 gives element 0 and index 5 gives element 4, while 0
    // and 6 give null. std::ssize is signed, so it compares with an int without a sign conversion.
    return index >= 1 && index <= std::ssize(ofType) ? ofType[index - 1] : nullptr;
}
