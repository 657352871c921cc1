/*
 * Counts live nodes, actions, timers and textures at a comparable moment, and compares two such
 * counts. Taking a census changes the saved shelf for a while, so the shelf is emptied first and
 * put back once the numbers are taken.
 */
#include "journey/Census.h"

#include "Engine.h"
#include "services/Notifications.h"
#include "services/SaveManage.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;

namespace {

using Shelf = std::array<int, SAVE_ID_INT_REWARDSHOW_BORDER - SAVE_ID_INT_REWARDSHOW_POS1 + 1>;

/// Long enough for the morning's effects to have ended.
constexpr float kSettlingTime = 5;

/// Answers what stood there before.
Shelf exchangeShelf(Shelf shelf) {
    for (int id = SAVE_ID_INT_REWARDSHOW_POS1; int& value : shelf) {
        const auto key = static_cast<SAVE_ID>(id++);
        // The old value is read before the new one is written, so the array leaves with what was
        // saved, and passing it back undoes the swap.
        SaveManage::setIntSave(key, std::exchange(value, SaveManage::getIntSave(key)));
    }
    notifications().post(Notify::kRefreshRewardShow);
    return shelf;
}

} // namespace

Census Census::take(Device& device) {
    const Shelf shelf = exchangeShelf({});
    device.wait(kSettlingTime);
    // Comes after the wait, since a texture that an ending effect still uses would not be dropped.
    pictures().removeUnusedTextures();
    const Census census{Node::liveCount(), Action::liveCount(), Timer::liveCount(), Texture::liveCount()};
    exchangeShelf(shelf);
    return census;
}

void Census::expectNoMoreThan(const Census& other) const {
    EXPECT_LE(nodes, other.nodes);
    EXPECT_LE(actions, other.actions);
    EXPECT_LE(timers, other.timers);
    EXPECT_LE(textures, other.textures);
}
