/*
 * Describes a row of the message table and names the rows that code asks for.
 */
#pragma once

#include "Entity/Row.h"

// The values are IDs in the table and have gaps (1, 3, 5, 8), so each is written out. Renumbering
// a row means changing its constant as well.
enum MESSAGE_ID : int {
    MESSAGE_ID_EXIT_GAME = 1,
    MESSAGE_ID_NOT_ENOUGH_COINS = 3,
    MESSAGE_ID_NO_VIDEO = 5,
    MESSAGE_ID_WATCH_VIDEO = 8,
    MESSAGE_ID_RATE_APP = 9,
    MESSAGE_ID_EXIT_HALL = 10,
    MESSAGE_ID_MATCH_FEE = 11,
    MESSAGE_ID_JOIN_MATCH = 12,
    MESSAGE_ID_LAST_STEP = 13,
    MESSAGE_ID_PAY_CHECK_TITLE = 19,
    MESSAGE_ID_PAY_CHECK_TEXT = 20,
    MESSAGE_ID_MATCH_RESULT = 21,
    MESSAGE_ID_PHOTO_SAVED = 22,
    MESSAGE_ID_PHOTO_NOT_SAVED = 23,
};

/// What a dialog says, in both languages.
struct Message {
    explicit Message(const Row& row)
        : ID(row.integer("ID")), Name_EN(row.optionalText("Name_EN")), Name_CN(row.optionalText("Name_CN")) {}

    /// In the system's language of this moment.
    std::string getMessageText() const;

    int ID;
    std::string Name_EN;
    std::string Name_CN;
};
