/*
 * Keeps progress in the engine's store, turning each id into a text key first. Getters pass their
 * fallback on to the store; setters write and flush in one go, so callers need no separate save
 * step. The purse is built on the int pair.
 */
#include "services/SaveManage.h"

#include "core/Store.h"

#include <algorithm>
#include <array>
#include <climits>

using namespace engine;

namespace {

/// By id; 0 and 22 are reserved.
constexpr std::array<const char*, PS_SAVE_ID_MAX + 1> em_save_mapping = {
    "",
    "SAVE_ID_BOOL_IS_SOUND_ON",
    "SAVE_ID_BOOL_IS_FIRST_INSTALL",
    "SAVE_ID_INT_COIN",
    "SAVE_ID_INT_GAME_DAYS",
    "SAVE_ID_BOOL_IS_RATE_OK",
    "SAVE_ID_INT_AVATAR_SUITID",
    "SAVE_ID_INT_AVATAR_COATID",
    "SAVE_ID_INT_AVATAR_PANTSID",
    "SAVE_ID_INT_AVATAR_CATID",
    "SAVE_ID_INT_AVATAR_ITEMID",
    "SAVE_ID_INT_REWARDSHOW_POS1",
    "SAVE_ID_INT_REWARDSHOW_POS2",
    "SAVE_ID_INT_REWARDSHOW_POS3",
    "SAVE_ID_INT_REWARDSHOW_POS4",
    "SAVE_ID_INT_REWARDSHOW_POS5",
    "SAVE_ID_INT_REWARDSHOW_POS6",
    "SAVE_ID_INT_REWARDSHOW_POS7",
    "SAVE_ID_INT_REWARDSHOW_POS8",
    "SAVE_ID_INT_REWARDSHOW_POS9",
    "SAVE_ID_INT_REWARDSHOW_TITLE",
    "SAVE_ID_INT_REWARDSHOW_BORDER",
    "",
    "PS_SAVE_ID_MAX",
};

} // namespace

// The id is the index into the table, so a new id needs its name at the matching position. The
// range test comes first, so -1 or 24 gives the empty key instead of a read outside the array.
const char* SaveMapping::getSaveKey(SAVE_ID id) {
    return id >= 0 && id <= PS_SAVE_ID_MAX ? em_save_mapping[id] : "";
}

int SaveManage::getIntSave(SAVE_ID id, int fallback) {
    return store().getInt(SaveMapping::getSaveKey(id), fallback);
}

void SaveManage::setIntSave(SAVE_ID id, int value) {
    store().setInt(SaveMapping::getSaveKey(id), value);
    store().flush();
}

bool SaveManage::getBoolSave(SAVE_ID id, bool fallback) {
    return store().getBool(SaveMapping::getSaveKey(id), fallback);
}

void SaveManage::setBoolSave(SAVE_ID id, bool value) {
    store().setBool(SaveMapping::getSaveKey(id), value);
    store().flush();
}

float SaveManage::getFloatSave(SAVE_ID id, float fallback) {
    return store().getFloat(SaveMapping::getSaveKey(id), fallback);
}

void SaveManage::setFloatSave(SAVE_ID id, float value) {
    store().setFloat(SaveMapping::getSaveKey(id), value);
    store().flush();
}

int SaveManage::coins() {
    return std::max(getIntSave(SAVE_ID_INT_COIN), 0);
}

void SaveManage::addCoins(int amount) {
    // Added in 64 bits, as an int could overflow: INT_MAX plus 1 is held to INT_MAX. With 30
    // coins, -50 gives -20, saved as 0, and no shortfall is reported.
    const long long sum = static_cast<long long>(coins()) + amount;
    setIntSave(SAVE_ID_INT_COIN, static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}
