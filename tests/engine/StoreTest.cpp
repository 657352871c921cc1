/*
 * Writes settings through Store, closes it or has its process killed, and opens the same path
 * again to see what lasted. Further tests take away the means to save, with damaged files, a
 * folder that doesn't exist, and disks that are read-only or full. There the store must go on
 * answering from memory, give the reason in saving() and report it once, however often it is
 * flushed.
 */
#include "core/Store.h"
#include "support/ErrorWatch.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// The path is made from the folder, so it must be declared after it: members are initialized in
// the order of their declaration.
class Storing : public testing::Test {
protected:
    ErrorWatch errors;
    const TempFolder folder;
    const std::string path = folder.path("settings.db");
};

} // namespace

TEST_F(Storing, ValuesSurviveUnderAnyKeyAndReadAsAnyKind) {
    // Pasted into an SQL text, this key would end the string and start a statement of its own.
    const std::string hostile = "'); DROP TABLE settings; --";
    {
        // There is no flush in this block: closing the store must save by itself.
        Store store(path);
        store.setInt(hostile, 2);
        store.setFloat("huge", 1e30f);
        store.setBool("off", false);
    }
    const Store store(path);
    EXPECT_EQ(store.getInt(hostile), 2);
    EXPECT_TRUE(store.getBool(hostile));
    // 1e30 is far beyond an int, and C++ leaves such a conversion undefined, so the store has to
    // clamp it.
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
            // A number is sent only after its flush has returned, so whatever the parent reads
            // must be on the disk. _exit leaves without running the clean-up copied from the
            // parent.
            if (write(acknowledgements[1], &number, sizeof number) < 0)
                _exit(1);
        }
    }
    // While the parent held this end open, read would wait for ever instead of reporting the end
    // once the writer is dead.
    close(acknowledgements[1]);
    int flushed = 0;
    while (read(acknowledgements[0], &flushed, sizeof flushed) == sizeof flushed) {
        // Numbers sent before the signal took effect are still in the pipe, so the loop reads on
        // and may end above 500.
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
    // The second round finds the first name taken and must pick another, not overwrite the file
    // set aside before.
    for (const char* aside : {"settings.db.damaged", "settings.db.damaged2"}) {
        folder.write("settings.db", std::string(5000, 'x'));
        // The temporary store is closed at the end of the statement, so the value is saved before
        // the path is opened again.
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
    EXPECT_EQ(store.saving(), Store::Saving::Failed);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("can't be written")));
}

TEST_F(Storing, AStoreOnADiskThatTakesNoWritesIsReadAndTheDiskLeftAsItWas) {
    enum class Held { Store, Damage, Nothing };
    struct Disk {
        const char* name;
        Held held;
        void (SmallDisk::*close)();
        Store::Saving saving;
    };
    for (const auto& [name, held, close, saving] :
         {Disk{"read-only", Held::Store, &SmallDisk::makeReadOnly, Store::Saving::FolderIsReadOnly},
          Disk{"damaged", Held::Damage, &SmallDisk::makeReadOnly, Store::Saving::FolderIsReadOnly},
          Disk{"full", Held::Store, &SmallDisk::fill, Store::Saving::DiskIsFull},
          Disk{"new", Held::Nothing, &SmallDisk::fill, Store::Saving::DiskIsFull}}) {
        SCOPED_TRACE(name);
        SmallDisk disk(folder.path(name));
        if (!disk.missing().empty())
            GTEST_SKIP() << "No disk of its own: " << disk.missing();
        if (held == Held::Store) {
            Store store(disk.path("settings.db"));
            store.setInt("day", 4);
            store.setInt("coins", 321);
        } else if (held == Held::Damage) {
            folder.write(fs::path(name) / "settings.db", std::string(5000, 'x'));
        }
        (disk.*close)();
        // Taken after the disk was closed to writes, so any difference later is the store's doing,
        // such as a leftover temporary file.
        const std::set<std::string> before = disk.names();
        {
            Store store(disk.path("settings.db"));
            // A damaged or absent store holds nothing, so the default of 0 comes back.
            EXPECT_EQ(store.getInt("day"), held == Held::Store ? 4 : 0);
            EXPECT_EQ(store.getInt("coins"), held == Held::Store ? 321 : 0);
            EXPECT_EQ(store.saving(), saving);
            store.setInt("coins", 400);
            store.flush();
            EXPECT_EQ(store.getInt("coins"), 400);
        }
        EXPECT_EQ(disk.names(), before);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("can't be written")));
    }
}

TEST_F(Storing, ADiskThatFillsUpInPlayEndsTheSavingAndKeepsWhatWasSaved) {
    SmallDisk disk(folder.path("disk"));
    if (!disk.missing().empty())
        GTEST_SKIP() << "No disk of its own: " << disk.missing();
    {
        Store store(disk.path("settings.db"));
        store.setInt("day", 4);
        store.flush();
        disk.fill();
        // Some writes may still fit into space the file already has, so the loop goes on until
        // saving ends. The limit of 1000 stops it if that doesn't happen.
        for (int coins = 1; store.saving() == Store::Saving::Yes && coins < 1000; ++coins) {
            store.setInt("coins", coins);
            store.flush();
        }
        EXPECT_EQ(store.saving(), Store::Saving::DiskIsFull);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("can't be written")));
    }
    // With room again, a newly opened store saves as usual: the failure belonged to the earlier
    // one. The coins aren't checked, as the last number to reach the disk isn't known.
    std::filesystem::remove(disk.path("filler"));
    const Store store(disk.path("settings.db"));
    EXPECT_EQ(store.getInt("day"), 4);
    EXPECT_EQ(store.saving(), Store::Saving::Yes);
}
