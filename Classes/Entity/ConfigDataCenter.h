/*
 * Maps each configuration table to its JSON file and leaves the reading to the shared JsonReader.
 * An accessor opens its file through the reader, which parses it on the first call and hands out
 * the kept document later; the matching purge drops that document. The parsed data lives in the
 * reader and not here, so all users of a table share one document, and a purge ends it for all of
 * them.
 */
#pragma once

#include "Entity/JsonReader.h"

/// Knows which file holds which table. An accessor gives the file's root, or null when it can't be read.
class ConfigDataCenter : public zorv::Singleton<ConfigDataCenter> {
public:
    using Root = const rapidjson::Value*;

    // The accessors are const because this object doesn't change, yet a call may read a file and
    // add a document to the reader. For example, the first item() parses config/Item.json, a
    // second returns the same pointer, and after purgeItem() the next one reads the file again.
    Root gather() const { return _reader.open(kGather); }
    Root sound() const { return _reader.open(kSound); }
    Root animation() const { return _reader.open(kAni); }
    Root message() const { return _reader.open(kMessage); }
    Root item() const { return _reader.open(kItem); }
    Root images() const { return _reader.open(kImages); }
    Root roles() const { return _reader.open(kRole); }
    Root module() const { return _reader.open(kModule); }
    Root dailyTask() const { return _reader.open(kDailyTask); }
    Root roleAction() const { return _reader.open(kRoleAction); }
    Root path() const { return _reader.open(kPath); }
    Root avatar() const { return _reader.open(kAvatar); }
    Root rewards() const { return _reader.open(kRewards); }
    Root toys() const { return _reader.open(kToy); }
    Root models() const { return _reader.open(kModel); }
    Root decoration() const { return _reader.open(kDecoration); }
    Root potpath() const { return _reader.open(kPotPath); }

    // After a purge, a root obtained earlier from the matching accessor must not be used. Purging
    // a table that isn't open does nothing.
    void purgeGather() { _reader.purge(kGather); }
    void purgeSound() { _reader.purge(kSound); }
    void purgeAnimation() { _reader.purge(kAni); }
    void purgeMessage() { _reader.purge(kMessage); }
    void purgeItem() { _reader.purge(kItem); }
    void purgeImages() { _reader.purge(kImages); }
    void purgeRoles() { _reader.purge(kRole); }
    void purgeModule() { _reader.purge(kModule); }
    void purgeDailyTask() { _reader.purge(kDailyTask); }
    void purgeRoleAction() { _reader.purge(kRoleAction); }
    void purgePath() { _reader.purge(kPath); }
    void purgeAvatar() { _reader.purge(kAvatar); }
    void purgeRewards() { _reader.purge(kRewards); }
    void purgeToys() { _reader.purge(kToy); }
    void purgeModels() { _reader.purge(kModel); }
    void purgeDecoration() { _reader.purge(kDecoration); }
    void purgePotPath() { _reader.purge(kPotPath); }

private:
    // The path is also the key under which the reader keeps the document, so an accessor and its
    // purge must share one constant.
    static constexpr const char* kGather = "config/Gather.json";
    static constexpr const char* kSound = "config/Sound.json";
    static constexpr const char* kAni = "config/Ani.json";
    static constexpr const char* kMessage = "config/Message.json";
    static constexpr const char* kItem = "config/Item.json";
    static constexpr const char* kImages = "config/Images.json";
    static constexpr const char* kRole = "config/Role.json";
    static constexpr const char* kModule = "config/Module.json";
    static constexpr const char* kDailyTask = "config/DailyTask.json";
    static constexpr const char* kRoleAction = "config/RoleAction.json";
    static constexpr const char* kPath = "config/Path.json";
    static constexpr const char* kAvatar = "config/Avatar.json";
    static constexpr const char* kRewards = "config/Rewards.json";
    static constexpr const char* kToy = "config/Toy.json";
    static constexpr const char* kModel = "config/Model.json";
    static constexpr const char* kDecoration = "config/Decoration.json";
    static constexpr const char* kPotPath = "config/PotPath.json";

    // Bound once, at construction, so the reader has to outlive this object.
    JsonReader& _reader = *JsonReader::getInstance();
};
