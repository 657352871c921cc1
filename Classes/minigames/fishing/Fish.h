#pragma once

#include "Engine.h"

#include <array>

/// A row of fishLevelDatas.
using FISH_ID = int;
enum FISH_KIND { FISH_KIND_COINS, FISH_KIND_TIME_PENALTY, FISH_KIND_TIME_BONUS };
enum FISH_DIRECTION { FISH_DIRECTION_LEFT, FISH_DIRECTION_RIGHT };

struct FishLevelData {
    const char* frameName;
    /// To cross the window.
    float swimSeconds;
    FISH_KIND kind;
    /// Points, or seconds.
    int value;
    /// How it hangs on the hook.
    engine::Vec2 hookAnchor;
    float hookRotation;
    /// Multiplies the time that it takes to reel it in.
    float pullFactor;
    /// So many of a hundred fish are of this row.
    int chance;
};

inline constexpr auto fishLevelDatas = std::to_array<FishLevelData>({
    {"fishing_ani_fiah_01.png", 12.0f, FISH_KIND_COINS, 2, {0.1f, 0.3f}, 90, 1, 10},
    {"fishing_ani_fiah_02.png", 15.0f, FISH_KIND_COINS, 1, {0.1f, 0.3f}, 90, 1, 20},
    {"fishing_ani_fiah_03.png", 9.0f, FISH_KIND_COINS, 2, {0.4f, 0.9f}, 0, 1, 10},
    {"fishing_ani_fiah_04.png", 12.0f, FISH_KIND_TIME_PENALTY, 5, {0.1f, 0.2f}, 90, 1, 10},
    {"fishing_ani_fiah_05.png", 7.5f, FISH_KIND_TIME_PENALTY, 10, {0.1f, 0.2f}, 90, 1, 5},
    {"fishing_ani_fiah_06.png", 10.5f, FISH_KIND_TIME_BONUS, 5, {0.1f, 0.2f}, 90, 1, 15},
    {"fishing_ani_fiah_07.png", 7.5f, FISH_KIND_TIME_BONUS, 10, {0.1f, 0.2f}, 90, 1, 10},
    {"fishing_ani_fiah_08.png", 6.0f, FISH_KIND_COINS, 3, {0.4f, 0.9f}, 0, 1, 15},
    {"fishing_ani_fiah_09.png", 4.5f, FISH_KIND_COINS, 7, {0.1f, 0.4f}, 90, 2, 5},
});

/// A sea creature. Those that give or take time wear a ticking badge.
class Fish : public engine::Sprite {
public:
    /// Builds the badges' animations from the loaded sheet.
    static void addBadgeAnimations();
    /// Lets them go, and the sheet's page with them.
    static void removeBadgeAnimations();
    static FISH_ID randomID();

    static Fish* create(const std::string& frameName, FISH_ID id) { return engine::make<Fish>(frameName, id); }
    Fish(const std::string& frameName, FISH_ID id);

    FISH_ID getFishID() const { return fishID; }
    void setFishID(FISH_ID id) { fishID = id; }
    FISH_DIRECTION getDirection() const { return direction; }
    void setDirection(FISH_DIRECTION way);
    /// It has crossed the window and waits to be removed.
    bool getIsFinishMove() const { return isFinishMove; }
    void setIsFinishMove(bool finished) { isFinishMove = finished; }
    const FishLevelData& data() const { return fishLevelDatas[fishID]; }

    /// Crosses the window at height `y`, starting after `wait` seconds.
    void swim(float y, float wait);
    void hangOn(engine::Node* hook);
    /// Where the hook catches it, in its parent's space.
    engine::Rect hitBox() const { return engine::Rect::around(position(), {height(), height()}); }

private:
    void addBadge(const std::string& animation, engine::Vec2 place);
    void onFishFinishAction();

    FISH_ID fishID;
    FISH_DIRECTION direction = FISH_DIRECTION_LEFT;
    bool isFinishMove = false;
};
