/*
 * Drops candy and bombs in waves, catches them and keeps the score. The score chooses the
 * difficulty of the next wave, so what is caught changes what falls. Items stay in fallingItems
 * from dropItem until catchItems finds them in the basket's zone or below the panel. Catching one
 * passes its points to addScores, which also lights the stars.
 */
#include "GUI/hall/MatchGameForm.h"
#include "services/GTools.h"

#include <algorithm>

using namespace engine;

namespace {

/// How the waves come from a score on.
struct Difficulty {
    int fromScore;
    int waveInterval; ///< Whole seconds of the wall clock.
    /// For each item of a wave, how many rows of the table it is drawn from. 0 ends the wave.
    std::array<int, 3> rowCounts;
    bool swapsInBombs;
    bool addsExtraCandy;
};

// Must stay sorted from the highest score down, since difficultyAt takes the first row that fits.
// A score of 35 passes over 50 and stops at 30. The row from 0 fits every score, as addScores
// never lets the total fall below 0, so the search always finds one.
constexpr Difficulty kDifficulties[] = {
    {50, 1, {7, 7, 7}, true, true},
    {30, 1, {2, 7}, true, true},
    {10, 2, {7, 2}, true, false},
    {0, 2, {7}, false, false},
};

// Rows of MatchLevelDatas.
constexpr int kFirstExtraRow = 3;
constexpr int kFirstRichRow = 4;
constexpr int kFirstBombRow = 6;

/// The marks on the score bar, in the order in which they are earned.
struct StarMark {
    int score;
    const char* widget;
};

// The position in this array is the number of stars already earned, so starCount points at the
// next mark.
constexpr std::array<StarMark, 3> kStarMarks{{{60, "Img_Lv_3"}, {75, "Img_Lv_2"}, {90, "Img_Lv_1"}}};

constexpr int kEdgeMargin = 50;
// An item starts 50 above the top and falls the height plus 200, ending at -150. That is well past
// the -30 at which catchItems removes it.
constexpr float kFallOvershoot = 200;
constexpr float kGoneBelow = -30;
constexpr float kFallSeconds = 3;
constexpr float kStagger = 0.2f;
constexpr float kPuffSeconds = 0.5f;

constexpr int kItemZ = 10;

const Difficulty& difficultyAt(int score) {
    return *std::ranges::find_if(kDifficulties, [score](const Difficulty& level) { return score >= level.fromScore; });
}

bool flipCoin() {
    return GTools::random(0, 2) == 1;
}

} // namespace

// Called every frame, but drops a wave only once the interval has passed. lastWaveTime starts at
// 0, so the first call does not wait.
void MatchGameForm::wave() {
    const Difficulty& level = difficultyAt(totalScore);
    const std::int64_t now = GTools::currentMachineTime();
    // A clock that has been set back must not stop the candy.
    if (const std::int64_t waited = now - lastWaveTime; waited >= 0 && waited < level.waveInterval) {
        logDebug("a={}", waited);
        return;
    }

    int placeInWave = 0;
    for (const int rowCount : level.rowCounts) {
        if (rowCount == 0)
            break;
        int row = GTools::random(0, rowCount);
        // From the richer rows on, a coin decides whether a bomb falls instead. A draw of row 5
        // may thus become row 6 or 7.
        if (level.swapsInBombs && row >= kFirstRichRow && flipCoin())
            row = GTools::random(kFirstBombRow, 2);
        dropItem(MatchLevelDatas[row], placeInWave++);
    }
    if (level.addsExtraCandy && flipCoin())
        dropItem(MatchLevelDatas[GTools::random(kFirstExtraRow, 2)], 0);
    lastWaveTime = now;
}

void MatchGameForm::dropItem(const MatchLevelData& kind, int placeInWave) {
    auto* item = make<Image>(kind.image);
    // Only where the basket can catch it.
    const auto [left, right] = _catchBand;
    // The second argument is a count, and max keeps it at 1 or more even for an empty band.
    const int x = GTools::random(static_cast<int>(left), std::max(1, static_cast<int>(right - left)));
    item->setPosition({static_cast<float>(x), height() + kEdgeMargin});
    // catchItem uses this tag as an index into MatchLevelDatas, so each row's type must equal its
    // place in the table.
    item->setTag(kind.type);
    // Later items of a wave start 0.2 s apart, so the third waits 0.4 s.
    item->runAction(sequence(delay(kStagger * static_cast<float>(placeInWave)),
                             moveBy(kFallSeconds * kind.fallFactor, {0, -height() - kFallOvershoot})));
    _gamePanel->addChild(item, kItemZ);
    fallingItems.push_back(item);
}

void MatchGameForm::catchItems() {
    const Rect zone = GTools::toWorldRect(_catchZone);
    // Walks backwards, so that erasing an item does not shift those still to be checked.
    for (auto i = std::ssize(fallingItems) - 1; i >= 0; --i) {
        Image* item = fallingItems[i];
        const bool caught = zone.contains(GTools::toWorldPoint(item));
        if (caught)
            catchItem(item);
        if (caught || item->y() < kGoneBelow) {
            item->removeFromParent();
            fallingItems.erase(fallingItems.begin() + i);
        }
    }
}

// Runs before the item is removed, because the puff is placed at its position.
void MatchGameForm::catchItem(Image* item) {
    const MatchLevelData& kind = MatchLevelDatas[item->tag()];
    addScores(static_cast<int>(kind.score));
    playSound(kind.isBomb() ? RES_SOUND_ID_CATCH_BOMB : RES_SOUND_ID_CATCH_CANDY);
    if (kind.isBomb()) {
        auto* puff = make<Image>("imgs/match/ani_bomb.png");
        puff->setPosition(item->position());
        puff->runAction(sequence(fadeOut(kPuffSeconds), removeSelf()));
        _gamePanel->addChild(puff, kEffectZ);
    }
}

void MatchGameForm::addScores(int points) {
    floatNumber(points, _gamePanel, _basket->position());
    // The total stays between 0 and 100, so it also serves as the bar's percentage: 95 plus 10
    // gives 100, and 5 minus 10 gives 0.
    totalScore = std::clamp(totalScore + points, 0, kFullScore);
    find<LoadingBar>("LoadingBar_Match")->setPercent(static_cast<float>(totalScore));

    // Going from 58 to 63 earns the first star and makes 75 the next mark. Dropping to 55 and
    // climbing back earns nothing new, as starCount never goes down.
    if (starCount < std::ssize(kStarMarks) && totalScore >= kStarMarks[starCount].score) {
        Node* star = find(kStarMarks[starCount++].widget)->find("Img_Star");
        star->setVisible(true);
        delayShowNode(star, 0);
        playSound(RES_SOUND_ID_MATCH_STAR);
    }
}
