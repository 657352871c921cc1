#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Role.h"
#include "Entity/Table.h"

/// The characters who visit the shop.
class RoleList : public zorv::Singleton<RoleList> {
public:
    Role* getRoleByID(int id) { return _rows.find(&Role::ID, id); }

    /// Both end the life of every record handed out so far.
    void initItemList(const rapidjson::Value* root) { _rows = Table<Role>(root); }
    void releaseItemList() { _rows = {}; }

private:
    Table<Role> _rows{ConfigDataCenter::getInstance()->roles()};
};
