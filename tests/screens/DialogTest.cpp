/*
 * Checks which answer a dialog gives, when it gives it, and what the prize dialog pays. The
 * fixture's callback collects answers in a list, which open clears before it shows a dialog, so a
 * test sees the answers of the latest dialog alone. Prize dialogs take their contents from the
 * Player fields, which therefore have to be set before the dialog is created.
 */
#include "Entity/ItemList.h"
#include "GUI/AlertDialog.h"
#include "GUI/SimpleDialog.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class DialogTest : public GameTest {
protected:
    /// A callback for either kind of dialog.
    auto noteAnswer() {
        // The lambda holds the fixture's this pointer, so a dialog must not answer after its test
        // has ended.
        return [this](int button) { answers.push_back(button); };
    }

    void open(PopupForm* dialog) {
        answers.clear();
        dialog->show();
        child.wait(0.6f);
    }

    std::vector<int> answers;
};

TEST_F(DialogTest, EachButtonGivesItsAnswerOnceTheBoxHasShrunk) {
    enterGame();
    // These are functions and not dialogs because the table uses several of them more than once,
    // and every row needs a fresh dialog.
    const auto question = [this] { return AlertDialog::createDialog(MESSAGE_ID_EXIT_GAME, true, noteAnswer()); };
    const auto notice = [this] { return AlertDialog::createDialog(12345, false, noteAnswer()); };
    const auto video = [this] { return AlertDialog::createWatchVideoDialog(noteAnswer()); };
    const auto rate = [this] { return AlertDialog::createRateDialog(noteAnswer()); };
    const auto fee = [this] { return SimpleDialog::createSellDialog(MESSAGE_ID_MATCH_FEE, 30, noteAnswer()); };
    const auto result = [this] { return SimpleDialog::createResultDialog(noteAnswer()); };
    const auto prize = [this] { return SimpleDialog::createRewardDialog(noteAnswer()); };
    const auto join = [this] { return SimpleDialog::createJoinGameDialog(MESSAGE_ID_JOIN_MATCH, noteAnswer()); };
    // The expected answers form a list so that silence can be told from an answer: closing the
    // video offer gives none, while closing the join dialog gives SIMPLE_BUTTON_NONE.
    const struct {
        std::function<PopupForm*()> dialog;
        const char* button;
        std::vector<int> expected;
    } cases[] = {
        {question, "Btn_Yes", {ALERT_BUTTON_YES}},
        {question, "Btn_No", {ALERT_BUTTON_NO}},
        {notice, "Btn_OK", {ALERT_BUTTON_OK}},
        {video, "Btn_Video", {ALERT_BUTTON_VIDEO}},
        {video, "Btn_Close", {}},
        {rate, "Btn_RATE", {ALERT_BUTTON_RATE}},
        {fee, "Btn_Yes", {SIMPLE_BUTTON_YES}},
        {fee, "Btn_No", {SIMPLE_BUTTON_NONE}},
        {result, "Btn_Again", {SIMPLE_BUTTON_AGAIN}},
        {result, "Btn_Continue", {SIMPLE_BUTTON_CONTINUE}},
        {prize, "Btn_Again", {SIMPLE_BUTTON_AGAIN}},
        {prize, "Btn_Continue", {SIMPLE_BUTTON_CONTINUE}},
        {join, "Btn_Ok", {SIMPLE_BUTTON_OK}},
        {join, "Btn_Close", {SIMPLE_BUTTON_NONE}},
    };
    for (const auto& [dialog, button, expected] : cases) {
        SCOPED_TRACE(button);
        open(dialog());
        child.tap(button);
        // Nothing may arrive at the tap itself. The answer is due once the box has shrunk, within
        // the next 0.4 seconds.
        EXPECT_TRUE(answers.empty());
        child.wait(0.4f);
        EXPECT_EQ(answers, expected);
        EXPECT_FALSE(Child::sees("Img_Dialog"));
    }
    // Counted over all the rows together, so just one of these buttons may have asked the host for
    // it.
    EXPECT_EQ(device.host().count("comment"), 1);
}

TEST_F(DialogTest, TwoFingersOnTwoButtonsGiveTheFirstAnswerOnly) {
    enterGame();
    open(SimpleDialog::createResultDialog(noteAnswer()));
    child.press("Btn_Again", 0);
    child.press("Btn_Continue", 1);
    // Continue is pressed second but released first, and so it wins: the release decides, not the
    // press.
    child.release(1);
    child.release(0);
    child.wait(1);
    EXPECT_THAT(answers, ElementsAre(SIMPLE_BUTTON_CONTINUE));
}

TEST_F(DialogTest, ACoinPrizeIsPaidOnceHoweverOftenTheDialogEnters) {
    enterGame();
    setCoins(15);
    // The 15 coins owned and the 20 earned make the 35 expected below.
    Player::getInstance()->coinsEarned = 20;
    open(SimpleDialog::createRewardDialog({}));
    EXPECT_EQ(textOf("TextAtlas_Count"), "20");
    EXPECT_EQ(textOf("Label_Coin"), "35");

    // Covering the scene with another and uncovering it makes the dialog enter a second time.
    // Paying on every entry would give 55.
    stage().pushScene(make<Scene>());
    device.step(2);
    stage().popScene();
    device.step(2);
    ASSERT_TRUE(shown<SimpleDialog>());
    EXPECT_EQ(coins(), 35);
}

TEST_F(DialogTest, AShowcasePrizeIsUnlockedAndMarkedAndAnUnknownOneIsNothing) {
    enterGame();
    const Rewards* reward = ItemList::getInstance()->getRewards().back();
    Player::getInstance()->coinsEarned = 20;
    // The unknown id goes first, while the reward is still locked; after the real one the
    // permission would be there whatever the unknown id did.
    for (const int id : {99999, reward->ID}) {
        Player::getInstance()->rewardId = id;
        open(SimpleDialog::createRewardDialog({}));
        EXPECT_FALSE(Child::sees("TextAtlas_Count"));
        EXPECT_EQ(Permission::getInstance()->getItemPermission(reward->Key), id == reward->ID);
        child.tap("Btn_Continue");
    }
    EXPECT_EQ(Permission::getInstance()->getItemCount(reward->New), 2);
    // The 20 earned coins are not paid in either pass, as a reward id takes their place even when
    // no item has it.
    EXPECT_EQ(coins(), 0);
}

} // namespace
