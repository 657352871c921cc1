/*
 * Presses the buttons of the photo window and checks the file that results and what the host is
 * asked to do with it. The fake host counts calls by method name, so the totals in a test run on
 * across several photos. Album, share and email work from one file that is written after a button
 * is let go. A notice tells when a photo is already saved or could not be written.
 */
#include "GUI/AlertDialog.h"
#include "GUI/workshop/PhotoForm.h"
#include "services/Player.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;

namespace {

// The host method that is handed the path of a photo for the album. Calls are found by this name,
// so its spelling has to match the host's.
constexpr const char* kAlbum = "flushCameraEnviroment";

class PhotoTest : public GameTest {
protected:
    void SetUp() override {
        // At 960 by 640 a world point is one pixel, which lets the tests use world positions on
        // the photo.
        setWindow(960, 640);
        enterGame();
        Player::getInstance()->dollModelId = 1;
        Player::getInstance()->dollColorId = 7;
        goTo(WINDOW_ID_PICTURE);
    }

    void takePhoto() {
        child.tap("Img_Photo");
        child.waitUntil([] { return shown<PhotoForm>(); });
        child.wait(0.5f);
    }

    void press(const char* button) {
        child.tap(button);
        // The wait lets the file be written and the host be called before a test counts the calls.
        child.wait(0.1f);
    }

    /// Lets go of both in one step, so that the second is asked while the first's file is waiting to be written.
    void pressBoth(const char* first, const char* second) {
        child.press(first, 0);
        child.press(second, 1);
        device.touch(TouchPhase::Ended, *Spot(first).point(), 0);
        device.touch(TouchPhase::Ended, *Spot(second).point(), 1);
        child.wait(0.1f);
    }

    void closePhoto() {
        child.tap("Btn_Close");
        child.waitUntil([] { return !shown<PhotoForm>(); });
    }

    /// The notice that is shown, which is then answered; 0 when there is none.
    int dismissNotice() {
        const AlertDialog* notice = shown<AlertDialog>();
        if (!notice)
            return 0;
        const int message = notice->getMsgID();
        child.tapWhenReady("Btn_OK");
        child.waitUntil([] { return !shown<AlertDialog>(); });
        return message;
    }

    int calls(const char* method) { return device.host().count(method); }
    std::string lastPath(const char* method) {
        // There must have been a call already, with a string as its first argument.
        return std::get<std::string>(device.host().callsOf(method).back().arguments.at(0));
    }
};

/// The share of a box, in world points, in which two pictures differ by more than a JPEG's noise.
float changedShare(const Bitmap& one, const Bitmap& other, Vec2 middle, int radius) {
    int changed = 0;
    const int column = static_cast<int>(middle.x);
    // World y runs up and picture rows run down, so in a picture 640 high y 420 is row 220. A
    // radius of 30 covers 60 by 60 pixels, which is the 4 * 30 * 30 of the division, and the box
    // must lie inside both pictures.
    const int row = one.height() - static_cast<int>(middle.y);
    for (int y = row - radius; y < row + radius; ++y) {
        for (int x = column - radius; x < column + radius; ++x) {
            const Color a = one.at(x, y);
            const Color b = other.at(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 70;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(4 * radius * radius);
}

TEST_F(PhotoTest, TheJpegShowsTheDollAndTheLogoButNotTheMenuBar) {
    RefPtr backdrop = make<RenderTarget>(960, 640);
    backdrop->paint(*stage().runningScene()->find("Img_Bg_0"));
    const Bitmap bare = backdrop->read();
    const Vec2 coinBoard = *Spot("Img_Coin_Bg").point();
    const Size logo = make<Sprite>("imgs/common/ui_common_logo.png")->size();

    takePhoto();
    press("Btn_Photos");
    ASSERT_EQ(calls(kAlbum), 1);
    const std::optional<Bitmap> photo = Bitmap::load(lastPath(kAlbum));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 960);
    EXPECT_EQ(photo->height(), 640);
    EXPECT_GT(changedShare(*photo, bare, {480, 420}, 30), 0.9f);
    EXPECT_GT(changedShare(*photo, bare, {960 - 0.8f * logo.width, logo.height}, 20), 0.5f);
    EXPECT_LT(changedShare(*photo, bare, coinBoard, 20), 0.02f);
}

TEST_F(PhotoTest, APhotoGoesToTheAlbumOnceAndOnlyTheSaveButtonCountsAsSaving) {
    takePhoto();
    press("Btn_Share");
    press("Btn_Email");
    EXPECT_EQ(calls("share"), 1);
    // Equal paths show that the photo was put in the album too, though its own button has not been
    // pressed.
    EXPECT_EQ(lastPath("sendEmail"), lastPath(kAlbum));

    // The first press counts as the save although the file is already in the album, and the next
    // one brings the notice.
    press("Btn_Photos");
    EXPECT_FALSE(shown<AlertDialog>());
    press("Btn_Photos");
    device.shoot("photo-saved");
    EXPECT_EQ(dismissNotice(), MESSAGE_ID_PHOTO_SAVED);
    EXPECT_EQ(calls(kAlbum), 1);

    closePhoto();
    takePhoto();
    press("Btn_Email");
    EXPECT_EQ(calls(kAlbum), 2);
}

TEST_F(PhotoTest, APhotoIsSavedOnlyOnceTheAlbumHasKeptIt) {
    device.host().answer(kAlbum, false);
    takePhoto();
    // A refusal leaves the photo unsaved, so the second press hands it over again and no notice
    // appears.
    press("Btn_Photos");
    press("Btn_Photos");
    EXPECT_FALSE(shown<AlertDialog>());
    EXPECT_EQ(calls(kAlbum), 2);

    device.host().answer(kAlbum, true);
    press("Btn_Photos");
    press("Btn_Photos");
    EXPECT_EQ(dismissNotice(), MESSAGE_ID_PHOTO_SAVED);
    EXPECT_EQ(calls(kAlbum), 3);
}

TEST_F(PhotoTest, AHostThatDoesNotSayWhetherItKeptThePhotoIsTakenToHaveKeptIt) {
    int handed = 0;
    device.host().withdraw(kAlbum);
    // The signature returns nothing, so the answer is empty rather than true or false. Calls are
    // counted here because this handler takes the place of the fake's own.
    hostBridge().offer(kAlbum, "(Ljava/lang/String;)V", [&](const auto&) {
        ++handed;
        return HostValue{};
    });
    takePhoto();
    press("Btn_Share");
    press("Btn_Photos");
    press("Btn_Photos");
    EXPECT_EQ(dismissNotice(), MESSAGE_ID_PHOTO_SAVED);
    EXPECT_EQ(handed, 1);
}

TEST_F(PhotoTest, OneFileServesWhateverIsAskedWhileItIsWritten) {
    takePhoto();
    pressBoth("Btn_Photos", "Btn_Share");
    EXPECT_EQ(calls("getCaptureImgPath"), 1);
    EXPECT_EQ(calls(kAlbum), 1);
    EXPECT_EQ(calls("share"), 1);
    EXPECT_FALSE(shown<AlertDialog>());

    pressBoth("Btn_Share", "Btn_Photos");
    EXPECT_EQ(calls("share"), 1);
    press("Btn_Photos");
    EXPECT_EQ(dismissNotice(), MESSAGE_ID_PHOTO_SAVED);
}

TEST_F(PhotoTest, APhotoThatWasNotWrittenIsReportedAndNotHandedOnAndTheNextPressTriesAgain) {
    takePhoto();
    // A folder of that name keeps a file from being written there.
    std::filesystem::create_directory(files().writablePath() + "folder.jpg");
    for (const std::string name : {"", "../outside.jpg", "folder.jpg"}) {
        device.host().answer("getCaptureImgPath", name);
        for (const char* button : {"Btn_Photos", "Btn_Share"}) {
            press(button);
            device.shoot("photo-not-saved");
            EXPECT_EQ(dismissNotice(), MESSAGE_ID_PHOTO_NOT_SAVED) << name << " " << button;
        }
        // There is one error for each of the two buttons, and taking them leaves the list empty
        // for the next name.
        EXPECT_THAT(device.takeErrors(), testing::SizeIs(2)) << name;
    }
    EXPECT_EQ(calls(kAlbum), 0);

    // This name has 405 characters and a folder part that the test does not create, and the photo
    // must still be written.
    device.host().answer("getCaptureImgPath", std::string(200, 'a') + "/" + std::string(200, 'b') + ".jpg");
    press("Btn_Email");
    EXPECT_TRUE(Bitmap::load(lastPath("sendEmail")));
    EXPECT_EQ(calls("share"), 0);
}

TEST_F(PhotoTest, ClosingDuringASaveStillSavesAndLeavesTheStudioWorking) {
    takePhoto();
    pressBoth("Btn_Photos", "Btn_Close");
    child.waitUntil([] { return !shown<PhotoForm>(); });
    EXPECT_EQ(calls(kAlbum), 1);

    takePhoto();
    // The back key has to close the photo alone and leave the studio ready for another one.
    child.pressBack();
    child.waitUntil([] { return !shown<PhotoForm>(); });
    EXPECT_TRUE(Child::canTouch("Img_Photo"));
}

} // namespace
