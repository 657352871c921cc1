/*
 * Empties the order, and copies its choices into a render for display.
 */
#include "services/Player.h"

#include "Entity/Decoration.h"
#include "GUI/hall/DollRender.h"

void Player::reset() {
    dollModelId = 0;
    dollColorId = 0;
    dollTextureId = 0;
    decorationIndex = {};
    pictureIndex = 0;
    currentHero = nullptr;
    medalLevel = MATCH_PLACE_THIRD;
    rewardId = 0;
    coinsEarned = 0;
    jobFinished = false;
}

// Each call makes another render and points `dollRender` at it. Decoration types count from 1 and
// the array from 0, so the eyes come from entry 0.
DollRender* Player::getDollRender() {
    dollRender = engine::make<DollRender>();
    dollRender->modelId = dollModelId;
    dollRender->colorId = dollColorId;
    dollRender->textureId = dollTextureId;
    for (int type = DECORATION_TYPE_EYES; type <= DECORATION_TYPE_DECO; ++type)
        dollRender->setWorn(type, decorationIndex[static_cast<size_t>(type) - 1]);
    return dollRender;
}
