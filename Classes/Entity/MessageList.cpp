/*
 * Finds a message and picks its Chinese text for a Chinese system, or the English one for any
 * other.
 */
#include "Entity/MessageList.h"

#include "services/GTools.h"

std::string Message::getMessageText() const {
    return GTools::isChineseLanguage() ? Name_CN : Name_EN;
}

std::string MessageList::textOf(int id) {
    const Message* message = getMessageByID(id);
    return message ? message->getMessageText() : "";
}
