/*
 * Checks which sounds reach the speaker, with a small sound table and empty sound files in place
 * of the shipped ones. Requests go through SoundManage, or through Voices for the customers'
 * lines, and the result is read from the device's music, effects and loops. The switch is the
 * state the tests share an interest in: what is asked for while it is off stays silent, yet music
 * and the last loop are remembered for when it comes back on.
 */
#include "FoundationTest.h"

#include "services/SoundManage.h"
#include "services/Voices.h"

using namespace testing;

namespace {

struct SoundSwitch : FoundationTest {
    void SetUp() override {
        // Row 53 exists but names no file. The others point to files that are provided below,
        // before the launch that reads the table.
        std::string rows = R"({"SoundID": 53, "MusicFile": "null"})";
        for (const int id : {1, 2, 50, 82, 85, 1048, 1050, 1051}) {
            rows += fmt::format(R"(, {{"SoundID": {0}, "AndroidFile": "s/", "MusicFile": "{0}"}})", id);
            device.provide(fmt::format("s/{}.ogg", id), "");
        }
        device.provide("config/Sound.json", "[" + rows + "]");
        launch();
    }

    static SoundManage& sound() { return *SoundManage::getInstance(); }
};

TEST_F(SoundSwitch, PlaysWhatTheTableHasAndNothingElse) {
    sound().playMusic(RES_SOUND_ID_MUSIC_HALL);
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    for (const RES_SOUND_ID id : {RES_SOUND_ID_BUTTON, RES_SOUND_ID_PHOTO, RES_SOUND_ID_DOOR})
        sound().playSound(id);
    // The second music replaces the first. Of the three effects only 50 is heard; the others ask
    // for a sound without a file or a row, and that is no error.
    EXPECT_EQ(device.speaker().music(), "s/2.ogg");
    EXPECT_THAT(device.speaker().effects(), ElementsAre("s/50.ogg"));
    EXPECT_THAT(device.speaker().loops(), IsEmpty());
}

TEST_F(SoundSwitch, OffIsSilentAndStaysOffAfterARestart) {
    sound().setSoundOn(false);
    // The second launch stands for a restart, so the silence afterwards comes from the saved
    // setting.
    launch();
    sound().playMusic(RES_SOUND_ID_MUSIC_HALL);
    sound().playSound(RES_SOUND_ID_SCISSORS, true, true);
    EXPECT_EQ(device.speaker().music(), "");

    sound().setSoundOn(true);
    // The hall's music was asked for while the sound was off, and it starts as soon as the sound
    // is on.
    EXPECT_EQ(device.speaker().music(), "s/1.ogg");
    EXPECT_THAT(device.speaker().effects(), IsEmpty());
}

TEST_F(SoundSwitch, OffStopsEveryLoopAndOnBringsBackTheLast) {
    sound().playMusic(RES_SOUND_ID_MUSIC_HOME);
    sound().playSound(RES_SOUND_ID_SCISSORS, true, true);
    sound().playSound(RES_SOUND_ID_CONVEYOR, true, true);
    sound().setSoundOn(false);
    EXPECT_EQ(device.speaker().music(), "");
    EXPECT_THAT(device.speaker().loops(), IsEmpty());

    // Choosing a scene during the silence changes which music returns: the game's, not the home
    // music that played before.
    sound().setDefaultScene(SoundManage::kSceneGame);
    sound().setSoundOn(true);
    // Switching on twice must not start the loop twice. Of the two loops only the later one, 85,
    // comes back.
    sound().setSoundOn(true);
    EXPECT_EQ(device.speaker().music(), "s/2.ogg");
    EXPECT_THAT(device.speaker().loops(), ElementsAre("s/85.ogg"));
}

TEST_F(SoundSwitch, ALoopThatEndedInSilenceDoesNotComeBack) {
    sound().playSound(RES_SOUND_ID_CONVEYOR, true, true);
    sound().setSoundOn(false);
    // Stopping while silent has nothing to stop, but it must clear the remembered loop.
    sound().stopSound();
    sound().setSoundOn(true);
    EXPECT_THAT(device.speaker().loops(), IsEmpty());
}

TEST_F(SoundSwitch, CustomersTakeTurnsAmongTheirOwnLines) {
    using enum Voices::Occasion;
    Voices::play(1, Tapped);
    Voices::play(9, Wish);
    Voices::play(2, Refused);
    // Three requests give one sound, so an occasion without a playable line is passed over
    // quietly.
    EXPECT_THAT(device.speaker().effects(), ElementsAre("s/1048.ogg"));

    for (int i = 0; i < 40; ++i)
        Voices::play(2, Wish);
    // A sum of 40 shows that no turn was silent and no other line was used. The check after it
    // shows that both lines had their turn.
    EXPECT_EQ(device.speaker().count("s/1050.ogg") + device.speaker().count("s/1051.ogg"), 40);
    EXPECT_THAT(device.speaker().effects(), IsSupersetOf({"s/1050.ogg", "s/1051.ogg"}));
}

} // namespace
