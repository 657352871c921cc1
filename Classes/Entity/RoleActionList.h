#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/RoleAction.h"
#include "Entity/Table.h"

/// Which clip each character plays for each action.
class RoleActionList : public zorv::Singleton<RoleActionList> {
public:
    RoleAction* getRoleActionByID(int roleId, int actionId) {
        return _rows.findIf([&](const RoleAction& row) { return row.ID == roleId && row.ActionID == actionId; });
    }

    /// Both end the life of every record handed out so far.
    void initItemList(const rapidjson::Value* root) { _rows = Table<RoleAction>(root); }
    void releaseItemList() { _rows = {}; }

private:
    Table<RoleAction> _rows{ConfigDataCenter::getInstance()->roleAction()};
};
