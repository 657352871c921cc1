/*
 * Lists, for each screen of the game scene, the function that builds it, the menu over it and its
 * extras. Callers look a row up by id and get a pointer into the constant table, which they must
 * not free.
 */
#include "GUI/ScreenTable.h"

#include "GUI/Form.h"
#include "GUI/hall/ActorAvatarForm.h"
#include "GUI/hall/CheckoutForm.h"
#include "GUI/hall/MatchGameForm.h"
#include "GUI/hall/MedalGivingForm.h"
#include "GUI/hall/PrepareMatchForm.h"
#include "GUI/hall/RewardShowForm.h"
#include "GUI/toys/ToyForm.h"
#include "GUI/workshop/DressUpForm.h"
#include "GUI/workshop/FillForm.h"
#include "GUI/workshop/ModelSelectedForm.h"
#include "GUI/workshop/PictureForm.h"
#include "GUI/workshop/SceneSelectForm.h"
#include "GUI/workshop/SewingForm.h"
#include "GUI/workshop/TailorForm.h"
#include "GUI/workshop/TextureSelectedForm.h"

#include <algorithm>

namespace {

using Menu = ScreenRow::Menu;
using enum ScreenRow::Extras;

// Gives every screen class a plain function of the same signature, so that its address fits in a
// row. No screen is made until that function is called.
template <class Screen>
Form* build() {
    return engine::make<Screen>();
}

// The extras are bits joined with |. kCoins | kBanner is 1 | 2 = 3, so has(kBanner) is true, while
// has(kPopAd) tests 3 & 4 and is false.
constexpr ScreenRow kScreens[] = {
    {WINDOW_ID_HALL, nullptr, Menu::Hall, kCoins | kBanner},
    {WINDOW_ID_ACTOR_AVATAR, build<ActorAvatarForm>, Menu::Game, kCoins | kBanner | kNoMiniGames},
    {WINDOW_ID_TOY, build<ToyForm>, Menu::Game, 0},

    // A doll's way through the workshop
    {WINDOW_ID_MODEL_SELECTED, build<ModelSelectedForm>, Menu::Game, kCoins},
    {WINDOW_ID_TEXTURE_SELECTED, build<TextureSelectedForm>, Menu::Game, kCoins | kBanner},
    {WINDOW_ID_TAILOR, build<TailorForm>, Menu::Game, kCoins},
    {WINDOW_ID_SEWING, build<SewingForm>, Menu::Game, kCoins},
    {WINDOW_ID_FILL, build<FillForm>, Menu::Game, kCoins | kBanner},
    {WINDOW_ID_DRESS_UP, build<DressUpForm>, Menu::Game, kCoins},
    {WINDOW_ID_PICTURE, build<PictureForm>, Menu::Game, kCoins},
    {WINDOW_ID_SCENE_SELECT, build<SceneSelectForm>, Menu::Game, kCoins | kBanner},
    {WINDOW_ID_CHECKOUT, build<CheckoutForm>, Menu::None, kCoins},

    // The match and its prizes
    {WINDOW_ID_PREPARE_MATCH, build<PrepareMatchForm>, Menu::Game, kCoins | kBanner},
    {WINDOW_ID_MATCH_GAME, build<MatchGameForm>, Menu::None, kBanner},
    {WINDOW_ID_MEDAL_GIVING, build<MedalGivingForm>, Menu::Game, kBanner | kPopAd},
    {WINDOW_ID_REWARD_SHOW, build<RewardShowForm>, Menu::Game, kCoins},
};

} // namespace

const ScreenRow* ScreenRow::find(WINDOW_ID id) {
    const ScreenRow* row = std::ranges::find(kScreens, id, &ScreenRow::id);
    // A failed search ends one past the last row, which must not be read, so it becomes null.
    return row == std::end(kScreens) ? nullptr : row;
}
