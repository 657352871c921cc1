/*
 * Plays the tour on content with missing or halved files, and checks that the damage is reported
 * and that no visit leaves the player stranded. Each test works in a temporary folder of links to
 * the baked files, where spoil() replaces a link and mend() restores it. A log sink gathers the
 * errors and the names of files looked up, which the tests compare with what they spoilt. Damage
 * is tried by table, by kind of file, by sound, and, in the disabled test, file by file in
 * separate processes.
 */
#include "Tour.h"
#include "audio/MixerSpeaker.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

const fs::path kContent = HESTROW_BUILD_DIR "/res";

enum class Damage { Missing, CutShort };

/// The names of the baked files that match.
std::set<std::string> contentFiles(const char* pattern = ".*") {
    const std::regex wanted(pattern);
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        const std::string name = entry.path().lexically_relative(kContent);
        // regex_match needs the whole path relative to the content folder to fit, so a pattern for
        // a folder has to end in ".*".
        if (entry.is_regular_file() && std::regex_match(name, wanted))
            names.insert(name);
    }
    return names;
}

/// The tour, on a copy of the content that can be spoilt.
class DamagedContent : public Tour {
protected:
    DamagedContent() {
        for (const std::string& file : contentFiles())
            mend(file);
        device.options().root = _copy.path();
        // Errors are kept whole, while a look-up keeps only the name: "Looking for a.png" is
        // stored as "a.png".
        setLogSink([this](LogPriority priority, const std::string& message) {
            constexpr std::string_view kLookUp = "Looking for ";
            if (priority == LogPriority::Error)
                errors.insert(message);
            else if (message.starts_with(kLookUp))
                opened.insert(message.substr(kLookUp.size()));
        });
    }
    // The game is shut down here because the folder and the two sets, which the log sink writes
    // to, are destroyed only after this body.
    ~DamagedContent() override { device.shutDown(); }

    void spoil(const std::string& file, Damage damage) const {
        // The link has to go first, since cutting the file through it would shorten the baked
        // original. A halved file is a real copy, and 1001 bytes become 500.
        fs::remove(copyOf(file));
        if (damage == Damage::CutShort) {
            fs::copy_file(kContent / file, copyOf(file));
            fs::resize_file(copyOf(file), fs::file_size(kContent / file) / 2);
        }
    }

    void mend(const std::string& file) const {
        fs::create_directories(copyOf(file).parent_path());
        // A link cannot be created over an existing file. On the first call there is nothing to
        // remove, which fs::remove accepts.
        fs::remove(copyOf(file));
        fs::create_symlink(kContent / file, copyOf(file));
    }

    /// Gives the names of the visits that had to be given up.
    std::vector<std::string> playAll(int look) {
        std::vector<std::string> givenUp;
        begin(look);
        for (const Visit& visit : visits) {
            const Outcome outcome = play(visit);
            // A stranded visit fails the test, but the remaining visits are still played. It is
            // not among the names returned.
            EXPECT_TRUE(outcome != Outcome::Stranded) << "Stranded in the visit to " << visit.name;
            if (outcome == Outcome::GivenUp)
                givenUp.push_back(visit.name);
        }
        return givenUp;
    }

    std::set<std::string> errors;
    std::set<std::string> opened;

private:
    fs::path copyOf(const std::string& file) const { return _copy.path("res/" + file); }

    TempFolder _copy;
};

class DamagedTable : public DamagedContent, public WithParamInterface<std::string> {};

TEST_P(DamagedTable, IsReportedAndStrandsNobody) {
    spoil(GetParam(), Damage::CutShort);
    draws = false;
    // The mini games read no table.
    std::erase_if(visits, [](const Visit& visit) { return visit.name.starts_with("mini"); });
    // Visits may be given up here, so the list is ignored. Only a stranded one fails.
    playAll(0);
    EXPECT_THAT(errors, Contains(HasSubstr(GetParam())));
}

// The file's stem becomes the test's name, so stems in this folder must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, DamagedTable, ValuesIn(contentFiles("config/.*")),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

struct Kind {
    const char* name;
    const char* pattern;
    /// Whether the shop and the workshop can be played as ever. A mini game can always be left.
    bool isDispensable = true;
};

// The patterns share out the json files: the negative look-ahead keeps tables and mini game
// layouts out of the skeletons, and the layouts are picked up by the last entry.
const Kind kKinds[] = {
    {"Pictures", R"(.*\.png)"},
    {"Skeletons", R"((?!config/|Minigames/Mini_).*\.json)"},
    {"Atlases", R"(.*\.atlas)"},
    {"SheetsAndParticles", R"(.*\.plist)"},
    {"FontsAndSounds", R"(fonts/.*|.*\.ogg)"},
    // There is no game without the hall and the menu bar.
    {"Layouts", R"((?!ui/UI_(Hall|NavMenu)\.).*\.csb|Minigames/Mini_.*\.json)", false},
};

class DamagedKind : public DamagedContent, public WithParamInterface<Kind> {};

TEST_P(DamagedKind, IsReportedAndStrandsNobody) {
    const auto files = contentFiles(GetParam().pattern);
    // The files come in sorted order and take turns: the first is missing, the second cut short,
    // the third missing again.
    for (int count = 0; const std::string& file : files)
        spoil(file, count++ % 2 == 0 ? Damage::Missing : Damage::CutShort);
    const auto givenUp = playAll(1);
    if (GetParam().isDispensable) {
        EXPECT_THAT(givenUp, Each(StartsWith("mini")));
    }
    const auto blamesOne = [&](const std::string& error) {
        // Takes the text before " is ", so "a.png is damaged" gives "a.png". A message without
        // those letters is looked up whole and seldom matches a file.
        return files.contains(error.substr(0, error.find(" is ")));
    };
    EXPECT_THAT(errors, Contains(Truly(blamesOne)));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedKind, ValuesIn(kKinds), [](const auto& test) { return test.param.name; });

// The simulated device's own speaker decodes nothing.
TEST_F(DamagedContent, TheRealSpeakerPlaysOrReportsEverySoundCutShort) {
    launch();
    const auto mixer = openMixerSpeaker();
    const auto sounds = contentFiles(R"(.*\.ogg)");
    ASSERT_THAT(sounds, Not(IsEmpty()));
    for (const std::string& file : sounds) {
        spoil(file, Damage::CutShort);
        mixer->playMusic(file, true);
        // Either a sound handle other than 0 or an error naming this file will do. What playMusic
        // makes of the file is not checked, beyond its returning.
        EXPECT_TRUE(mixer->playEffect(file, true) != 0 || errors.contains(file + " is damaged")) << file;
        mixer->unloadEffect(file);
    }
}

/// Each file alone, in shares that can run side by side. This is too slow for every change: run it with
/// --gtest_also_run_disabled_tests, and with a pattern in HESTROW_FILES to try only some.
class DamagedFile : public DamagedContent, public WithParamInterface<int> {
public:
    static constexpr int kShares = 4;

protected:
    static constexpr int kLooks = 12;
    static constexpr int kSecondsForOne = 120;

    /// In a process of its own, so that the others are tried whatever becomes of this one.
    void tryWithout(const std::string& file, Damage damage, const Visit& visit, int look) {
        const std::string what = fmt::format("{} {} in visit \"{}\", look {}", file,
                                             damage == Damage::Missing ? "missing" : "cut short", visit.name, look);
        const auto playAlone = [&] {
            // A hang ends in SIGALRM after 120 seconds, which kills the child process, and that is
            // not the exit with code 0 expected below.
            alarm(kSecondsForOne);
            begin(look);
            const Outcome outcome = play(visit);
            device.shutDown();
            fmt::print("{}: {}\n", std::array{"Played", "Given up", "Stranded"}.at(static_cast<int>(outcome)), what);
            // _exit does not flush stdio, so without this the outcome could be lost. Every outcome
            // exits with 0, so giving up or being stranded is printed but does not fail here.
            std::fflush(stdout);
            _exit(0);
        };
        forgetProgress();
        spoil(file, damage);
        EXPECT_EXIT(playAlone(), ExitedWithCode(0), "") << what;
        mend(file);
    }

    void forgetProgress() {
        for (const auto& entry : fs::directory_iterator(device.data().path()))
            fs::remove_all(entry);
    }
};

TEST_P(DamagedFile, DISABLED_NothingCrashesOrHangs) {
    const char* chosen = std::getenv("HESTROW_FILES");
    std::set<std::string> share;
    for (int count = 0; const std::string& file : contentFiles(chosen ? chosen : ".*")) {
        // The sorted list is dealt out in turn, so share 1 gets files 1, 5, 9 and so on. Each
        // process sees the same order, so the shares neither overlap nor leave a file out.
        if (count++ % kShares == GetParam())
            share.insert(file);
    }
    std::set<std::string> untried = share;
    for (int look = 0; look < kLooks && !untried.empty(); ++look) {
        for (const Visit& visit : visits) {
            forgetProgress();
            opened.clear();
            begin(look);
            // The visit is first played with all files, which both proves that it can be finished
            // and fills the set of files it opens.
            EXPECT_TRUE(play(visit) == Outcome::Played)
                << visit.name << " is not played to its end even with all files, look " << look;
            device.shutDown();
            for (const std::string& file : std::exchange(opened, {})) {
                // A table is tried again in each visit that opens it during look 0, other files
                // only in the first visit that does. A table opened by three visits is thus tried
                // six times, a picture twice.
                const bool isTable = look == 0 && file.starts_with("config/") && share.contains(file);
                // erase returns 0 both for a file already tried and for one that belongs to
                // another share.
                if (untried.erase(file) == 0 && !isTable)
                    continue;
                tryWithout(file, Damage::Missing, visit, look);
                tryWithout(file, Damage::CutShort, visit, look);
            }
        }
    }
    fmt::print("The tour never opens: {}\n", fmt::join(untried, " "));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, Range(0, DamagedFile::kShares));

} // namespace
