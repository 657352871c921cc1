/*
 * Plays one whole job as a child would, from the customer's wish to the coins, and checks what the
 * game carries from screen to screen. The test sets the wish on the customer, and a list of moves
 * then drives whichever screen is up while the screens passed are recorded. At the end the doll,
 * the order of the screens and the coins must all agree with the wish.
 */
#include "Entity/ItemList.h"
#include "GUI/hall/CheckoutForm.h"
#include "GUI/hall/CustomNeedForm.h"
#include "GUI/hall/DollRender.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Player.h"
#include "support/GameTest.h"
#include "support/moves/AvatarMoves.h"
#include "support/moves/HallMoves.h"
#include "support/moves/HandiworkMoves.h"
#include "support/moves/PickerMoves.h"
#include "support/moves/ScreensMoves.h"
#include "support/moves/TillMoves.h"

#include <gmock/gmock.h>

namespace {

class WholeJobTest : public GameTest {
protected:
    void playUntil(const std::function<bool()>& done) {
        const auto moves = {playLoading,     playPopups,      playWish,      playHall,   playAvatarEditor,
                            playBodyStep,    playFabricStep,  playTailoring, playSewing, playStuffing,
                            playDressUpStep, playPictureStep, playSceneStep, playTill};
        // The goal is tested before the screen is recorded, so a screen that meets the goal as
        // soon as it appears is left out. That is why the hall is not listed again at the end of
        // the job.
        const auto playOn = [&] {
            if (done())
                return true;
            // A screen that stays up for many rounds is recorded once, but coming back to it later
            // would record it again.
            if (visited.empty() || visited.back() != currentScreen())
                visited.push_back(currentScreen());
            // The search stops at the first move that returns true, so earlier moves take
            // precedence and later ones wait for another round. A round in which none does is no
            // failure, hence the ignored result.
            std::ignore = std::ranges::any_of(moves, [&](auto move) { return move(child); });
            return false;
        };
        child.waitUntil(playOn, 300, "the job to get on");
    }

    std::vector<WINDOW_ID> visited;
};

TEST_F(WholeJobTest, FromTheWishToTheCoins) {
    enterGame();
    playUntil([] { return shown<CustomNeedForm>(); });
    child.wait(1);
    // The three numbers also differ from each other, so ids that got swapped on the way would
    // show.
    device.shoot("workshop-wish");
    // Not the first of any list, which is what the player falls back on.
    const std::array wish{3, 5, 2};
    RoleArmature& customer = *Player::getInstance()->currentHero;
    customer.setDollModelID(wish[0]);
    customer.setDollColorID(wish[1]);
    customer.setDollTextureID(wish[2]);
    const int coinsBefore = coins();
    // Drops the screens passed before the wish was set, so that the list starts in the hall.
    visited.clear();

    playUntil([] { return currentScreen() == WINDOW_ID_SCENE_SELECT && shown<DollRender>(); });
    const DollRender& doll = *shown<DollRender>();
    EXPECT_EQ((std::array{doll.modelId, doll.colorId, doll.textureId}), wish);
    EXPECT_THAT((std::array{doll.eyesId, doll.mouthId, doll.hatId, doll.clothId, doll.decoId}), testing::Each(1));

    playUntil([] { return currentScreen() == WINDOW_ID_HALL; });
    EXPECT_THAT(visited, testing::ElementsAre(WINDOW_ID_HALL, WINDOW_ID_MODEL_SELECTED, WINDOW_ID_TEXTURE_SELECTED,
                                              WINDOW_ID_TAILOR, WINDOW_ID_SEWING, WINDOW_ID_FILL, WINDOW_ID_DRESS_UP,
                                              WINDOW_ID_PICTURE, WINDOW_ID_SCENE_SELECT, WINDOW_ID_CHECKOUT));

    ItemList* catalogue = ItemList::getInstance();
    // The price is the model's own, the bonus for a wish fulfilled, and the first decoration of
    // each of six types, the scene included.
    int price = catalogue->getModelById(wish[0])->OutPut + CheckoutForm::WISH_BONUS;
    for (const int type : {DECORATION_TYPE_EYES, DECORATION_TYPE_MOUTH, DECORATION_TYPE_HAT, DECORATION_TYPE_CLOTH,
                           DECORATION_TYPE_DECO, DECORATION_TYPE_SCENE})
        price += catalogue->getDecorationByTypeAndIndex(type, 1)->OutPut;
    EXPECT_EQ(coins(), coinsBefore + price);
    EXPECT_EQ(Player::getInstance()->dollModelId, 0);
}

} // namespace
