/*
 * Checks that the hall and the workshop each have their tune, and that the tune survives a change
 * of step and a visit to the mini games.
 */
#include "support/GameTest.h"
#include "support/moves/MiniGameMoves.h"

using namespace engine;

namespace {

using Music = GameTest;

TEST_F(Music, TheHallHasItsTuneAndTheWorkshopsPlaysOnFromStepToStep) {
    enterGame();
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HALL));

    goTo(WINDOW_ID_MODEL_SELECTED);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_GAME));
    // Hearing the same tune would not reveal a restart, so the starts are counted.
    const int starts = device.speaker().musicStarts();
    goTo(WINDOW_ID_TEXTURE_SELECTED);
    EXPECT_EQ(device.speaker().musicStarts(), starts);

    goTo(WINDOW_ID_HALL);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_HALL));
}

TEST_F(Music, TheGamesTuneComesBackAfterTheMiniGames) {
    goTo(WINDOW_ID_MODEL_SELECTED);
    child.tapWhenReady("Img_MiniGame");
    child.waitUntil(isInMiniGames);
    // Silence here shows that the tune really stopped before it came back.
    EXPECT_EQ(device.speaker().music(), "");
    child.waitUntil([this] { return !leaveMiniGames(child); });
    child.wait(1);
    EXPECT_TRUE(hearsMusic(RES_SOUND_ID_MUSIC_GAME));
}

} // namespace
