#pragma once

#include "services/Singleton.h"

/// What is kept between runs. Each value is stored under its enumerator's name, so the names must never change.
enum SAVE_ID : int {
    SAVE_ID_BOOL_IS_SOUND_ON = 1,
    SAVE_ID_BOOL_IS_FIRST_INSTALL, ///< True once the first start has happened.
    SAVE_ID_INT_COIN,
    SAVE_ID_INT_GAME_DAYS,
    SAVE_ID_BOOL_IS_RATE_OK,
    SAVE_ID_INT_AVATAR_SUITID,
    SAVE_ID_INT_AVATAR_COATID,
    SAVE_ID_INT_AVATAR_PANTSID,
    SAVE_ID_INT_AVATAR_CATID, ///< The hat.
    SAVE_ID_INT_AVATAR_ITEMID,
    SAVE_ID_INT_REWARDSHOW_POS1,
    SAVE_ID_INT_REWARDSHOW_POS2,
    SAVE_ID_INT_REWARDSHOW_POS3,
    SAVE_ID_INT_REWARDSHOW_POS4,
    SAVE_ID_INT_REWARDSHOW_POS5,
    SAVE_ID_INT_REWARDSHOW_POS6,
    SAVE_ID_INT_REWARDSHOW_POS7,
    SAVE_ID_INT_REWARDSHOW_POS8,
    SAVE_ID_INT_REWARDSHOW_POS9,
    SAVE_ID_INT_REWARDSHOW_TITLE,
    SAVE_ID_INT_REWARDSHOW_BORDER,
    PS_SAVE_ID_MAX = 23,
};

/// The key under which each id is stored.
struct SaveMapping {
    /// Empty for a number that is no id.
    static const char* getSaveKey(SAVE_ID id);
};

/// The player's progress. Every write is flushed at once, so it outlives a crash.
class SaveManage : public zorv::Singleton<SaveManage> {
public:
    static int getIntSave(SAVE_ID id, int fallback = 0);
    static void setIntSave(SAVE_ID id, int value);
    static bool getBoolSave(SAVE_ID id, bool fallback = false);
    static void setBoolSave(SAVE_ID id, bool value);
    static float getFloatSave(SAVE_ID id, float fallback = 0);
    static void setFloatSave(SAVE_ID id, float value);

    /// Never below 0, whatever was saved.
    static int coins();
    /// A negative amount spends. The purse stops at 0 and at the most that it can count.
    static void addCoins(int amount);
};
