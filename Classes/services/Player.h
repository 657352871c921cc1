#pragma once

#include "services/Singleton.h"

#include <array>

class DollRender;
class RoleArmature;

enum MATCH_PLACE : int { MATCH_PLACE_FIRST = 1, MATCH_PLACE_SECOND = 2, MATCH_PLACE_THIRD = 3 };

/// The order in progress, on its way from the hall through the workshop to the till, and the outcome of the match.
/// Nothing here is saved. Choices count from 1, and 0 is none.
class Player : public zorv::Singleton<Player> {
public:
    /// Clears the order and the match's outcome. The free-match flags belong to the day, and stay.
    void reset();

    /// A new render that holds the choices made so far. The caller adds it to a node and calls its `fresh`.
    DollRender* getDollRender();

    void finishJob() { jobFinished = true; }
    bool isFinishJob() const { return jobFinished; }

    int dollModelId = 0;
    int dollColorId = 0;
    int dollTextureId = 0;
    std::array<int, 5> decorationIndex{}; ///< Eyes to ornament: entry `DECORATION_TYPE - 1`.
    int pictureIndex = 0;
    RoleArmature* currentHero = nullptr; ///< The hall owns it.

    int medalLevel = MATCH_PLACE_THIRD;
    int rewardId = 0; ///< 0 when the prize is coins.
    int coinsEarned = 0;
    bool freeMatchOffered = false;
    bool freeMatchDone = false;

    bool jobFinished = false;
    DollRender* dollRender = nullptr; ///< The last one made; the screen that shows it owns it.
};
