#include "Entity/ItemList.h"

#include "services/GTools.h"

ItemList::ItemList(const ConfigDataCenter& config)
    : _items(config.item()), _images(config.images()), _modules(config.module()), _dailyTasks(config.dailyTask()),
      _avatars(config.avatar()), _rewards(config.rewards()), _toys(config.toys()), _models(config.models()),
      _decorations(config.decoration()), _potPaths(config.potpath()) {}

Item* ItemList::getItemByID(int id) {
    return _items.find(&Item::ID, id);
}

Images* ItemList::getImageById(int id) {
    return _images.find(&Images::ID, id);
}

DailyTask* ItemList::getDailyTaskByDay(int day) {
    return _dailyTasks.find(&DailyTask::ID, day);
}

std::vector<PotPath*> ItemList::getPotPathListByID(int id) {
    return _potPaths.where(&PotPath::ID, id);
}

std::vector<Module*> ItemList::getModules() {
    return _modules.all();
}

Module* ItemList::getModuleByID(int id) {
    return _modules.find(&Module::ID, id);
}

Module* ItemList::getModuleByWindowID(int windowId) {
    return _modules.findIf([&](const Module& row) { return GTools::findValueInList(row.WindowID, windowId) >= 0; });
}

std::vector<Avatar*> ItemList::getAvatar() {
    return _avatars.all();
}

Avatar* ItemList::getAvatarByID(int id) {
    return _avatars.find(&Avatar::AvatarID, id);
}

std::vector<Avatar*> ItemList::getAvatarClass(int classId) {
    return _avatars.where(&Avatar::ClassID, classId, &Avatar::Index);
}

std::vector<Rewards*> ItemList::getRewards() {
    return _rewards.all();
}

Rewards* ItemList::getRewardById(int id) {
    return _rewards.find(&Rewards::ID, id);
}

std::vector<Rewards*> ItemList::getRewardsByType(int type) {
    return _rewards.where(&Rewards::Type, type);
}

std::vector<Toy*> ItemList::getToyList() {
    return _toys.all();
}

Toy* ItemList::getToyByID(int id) {
    return _toys.find(&Toy::ID, id);
}

std::vector<Model*> ItemList::getModelList() {
    return _models.all();
}

Model* ItemList::getModelById(int id) {
    return _models.find(&Model::ID, id);
}

Model* ItemList::getModelByKey(const std::string& key) {
    return _models.find(&Model::Key, key);
}

std::vector<Decoration*> ItemList::getDecorationList() {
    return _decorations.all();
}

Decoration* ItemList::getDecorationById(int id) {
    return _decorations.find(&Decoration::ID, id);
}

Decoration* ItemList::getDecorationByKey(const std::string& key) {
    return _decorations.find(&Decoration::Key, key);
}

std::vector<Decoration*> ItemList::getDecorationByType(int type) {
    return _decorations.where(&Decoration::Type, type);
}

Decoration* ItemList::getDecorationByTypeAndIndex(int type, int index) {
    const auto ofType = getDecorationByType(type);
    return index >= 1 && index <= std::ssize(ofType) ? ofType[index - 1] : nullptr;
}
