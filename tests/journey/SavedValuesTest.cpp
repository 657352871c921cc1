/*
 * Plays a day on a store whose values make no sense, once for each kind of nonsense. fillStore()
 * has the game write a row for every key, shuts it down and overwrites the rows through SQLite;
 * the test then launches again on what is left. The day must still end, and the purse must still
 * grow.
 */
#include "Entity/ItemList.h"
#include "GUI/hall/DayPlan.h"
#include "minigames/pages/MiniGame.h"
#include "services/Permission.h"
#include "support/GameTest.h"
#include "support/OrdinaryPlayer.h"

#include <sqlite3.h>

#include <climits>

using namespace engine;

namespace {

struct OddValues {
    const char* name;
    /// SQL for the value of each row.
    const char* value;
};

// Most expressions use the rowid, so that neighbouring keys get different values. Under
// "Fractions" row 1 holds about -0.16 and row 3 about 0.13; under "Huge" odd rows hold the
// greatest int and even ones infinity, which is how SQLite reads 9e999.
constexpr OddValues kOddValues[] = {
    {"Negative", "-rowid"},
    {"Lowest", "-9223372036854775808"},
    {"Huge", "iif(rowid % 2, 2147483647, 9e999)"},
    {"Fractions", "rowid / 7.0 - 0.3"},
    {"NoNumbers", "CASE rowid % 4 WHEN 0 THEN 'Tuesday' WHEN 1 THEN x'00FF27' WHEN 2 THEN NULL ELSE '' END"},
    {"IdsWithoutARecord", "7000 + rowid"},
    {"IdsOfAnotherKind", "iif(key LIKE '%TITLE' OR key LIKE '%AVATAR%', 2, 27)"},
};

/// All but the mark of the first start, without which the day would be set anew.
std::vector<std::string> everyKey() {
    std::vector<std::string> keys{Permission::kShowAdsKey, MiniGame::kHasRunKey};
    for (int id = 0; id <= PS_SAVE_ID_MAX; ++id) {
        if (id != SAVE_ID_BOOL_IS_FIRST_INSTALL)
            keys.emplace_back(SaveMapping::getSaveKey(static_cast<SAVE_ID>(id)));
    }
    // The key is a pointer to a member, so one lambda serves every type of record. Rewards go
    // through it twice, having two keys each.
    const auto add = [&keys](const auto& records, auto key) {
        for (const auto* record : records)
            keys.push_back(record->*key);
    };
    ItemList& catalogue = *ItemList::getInstance();
    add(catalogue.getModelList(), &Model::Key);
    add(catalogue.getDecorationList(), &Decoration::Key);
    add(catalogue.getAvatar(), &Avatar::ItemKey);
    add(catalogue.getRewards(), &Rewards::Key);
    add(catalogue.getRewards(), &Rewards::New);
    add(catalogue.getToyList(), &Toy::Key);
    return keys;
}

class SavedValues : public GameTest, public testing::WithParamInterface<OddValues> {
protected:
    void fillStore(const char* value) {
        launch();
        // UPDATE changes only rows that exist, so each key is written once beforehand.
        for (const std::string& key : everyKey())
            store().setInt(key, 0);
        device.shutDown();

        const std::string sql = fmt::format("UPDATE settings SET value = {} WHERE key <> '{}'", value,
                                            SaveMapping::getSaveKey(SAVE_ID_BOOL_IS_FIRST_INSTALL));
        sqlite3* database = nullptr;
        sqlite3_open(device.data().path("settings.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        // An UPDATE that matches no row also returns SQLITE_OK. The ids without the first start
        // make PS_SAVE_ID_MAX keys, and the other keys must bring the count above that.
        EXPECT_GT(sqlite3_changes(database), PS_SAVE_ID_MAX);
        sqlite3_close(database);
    }

    OrdinaryPlayer player{child};
};

TEST_P(SavedValues, ADayCanBePlayed) {
    setWindow(480, 320);
    fillStore(GetParam().value);
    launch();
    const int day = DayPlan::today();
    const int purse = coins();

    ASSERT_TRUE(player.playUntilMorning() && player.finishDay());
    // A day that is already INT_MAX can't go up and has to stay as it is.
    EXPECT_EQ(DayPlan::today(), day == INT_MAX ? day : day + 1);
    EXPECT_GE(purse, 0);
    EXPECT_TRUE(coins() > purse || coins() == INT_MAX) << "from " << purse << " coins to " << coins();

    // These show the most of what is saved, and a day may pass without them.
    for (const WINDOW_ID screen : {WINDOW_ID_ACTOR_AVATAR, WINDOW_ID_REWARD_SHOW, WINDOW_ID_TOY}) {
        goTo(screen);
        device.capture();
        player.playUntil(WINDOW_ID_HALL);
    }
}

INSTANTIATE_TEST_SUITE_P(OfAnyKind, SavedValues, testing::ValuesIn(kOddValues),
                         [](const auto& test) { return test.param.name; });

} // namespace
