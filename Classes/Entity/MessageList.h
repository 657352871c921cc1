#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Message.h"
#include "Entity/Table.h"

/// What the dialogs say.
class MessageList : public zorv::Singleton<MessageList> {
public:
    Message* getMessageByID(int id) { return _rows.find(&Message::ID, id); }

    /// In the player's language; empty when there is no such message.
    std::string textOf(int id);

private:
    Table<Message> _rows{ConfigDataCenter::getInstance()->message()};
};
