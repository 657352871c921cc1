#include "core/Store.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Storing : public testing::Test {
protected:
    ErrorWatch errors;
    const TempFolder folder;
    const std::string path = folder.path("settings.db");
};

} // namespace

TEST_F(Storing, ValuesSurviveUnderAnyKeyAndReadAsAnyKind) {
    const std::string hostile = "'); DROP TABLE settings; --";
    {
        Store store(path);
        store.setInt(hostile, 2);
        store.setFloat("huge", 1e30f);
        store.setBool("off", false);
    }
    const Store store(path);
    EXPECT_EQ(store.getInt(hostile), 2);
    EXPECT_TRUE(store.getBool(hostile));
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getInt("absent", 7), 7);
}

TEST_F(Storing, AKilledProcessKeepsAllThatItFlushed) {
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        Store store(path);
        for (int number = 1;; ++number) {
            store.setInt(std::to_string(number), number);
            store.flush();
            if (write(acknowledgements[1], &number, sizeof number) < 0)
                _exit(1);
        }
    }
    close(acknowledgements[1]);
    int flushed = 0;
    while (read(acknowledgements[0], &flushed, sizeof flushed) == sizeof flushed) {
        if (flushed == 500)
            kill(writer, SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    close(acknowledgements[0]);

    ASSERT_GE(flushed, 500);
    const Store store(path);
    for (int number = 1; number <= flushed; ++number)
        ASSERT_EQ(store.getInt(std::to_string(number)), number);
}

TEST_F(Storing, ADamagedStoreIsSetAsideAndANewOneBegun) {
    for (const char* aside : {"settings.db.damaged", "settings.db.damaged2"}) {
        folder.write("settings.db", std::string(5000, 'x'));
        Store(path).setInt("coins", 5);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(std::filesystem::file_size(folder.path(aside)), 5000);
        EXPECT_EQ(Store(path).getInt("coins"), 5);
    }
}

TEST_F(Storing, AStoreThatCannotBeWrittenIsReportedOnceAndWorksFromMemory) {
    Store store(folder.path("no/such/folder/settings.db"));
    for (const int coins : {1, 2}) {
        store.setInt("coins", coins);
        store.flush();
        EXPECT_EQ(store.getInt("coins"), coins);
    }
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("can't be written")));
}
