#include "services/Player.h"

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
