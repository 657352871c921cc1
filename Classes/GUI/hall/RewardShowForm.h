#pragma once

#include "Entity/Rewards.h"
#include "GUI/SimpleDialog.h"

#include <array>

/// The showcase, where the player arranges the trophy shelf from four lists. A shelf object is served on a dish and
/// dragged from there; on the shelf it can be moved, swapped or taken off. Plates and borders are applied with a tap.
/// Every change is saved at once.
class RewardShowForm : public Form {
public:
    RewardShowForm() : Form(WINDOW_ID_REWARD_SHOW) {}
    bool init() override;
    void onEnter() override;
    /// Redraws the icons and badges of the lists, and applies a plate or border that has just been paid for.
    void refresh() override;

    void showResultLayer(engine::Node* sender);

private:
    /// One for each REWARD_TYPE, in their order.
    static constexpr int kListCount = 4;

    void createUI();
    void createItemLists();
    engine::Widget* createEntry(const engine::Widget* pattern, const Rewards& reward);
    /// Answers whether the entry wears the "new" badge.
    static bool refreshEntry(engine::Widget* entry, const Rewards& reward);
    void onClickedType(engine::Widget* tab);
    void refreshTypeSel();
    void resetListView();
    void onClickedRewardItem(const Rewards& trim);

    static bool isUsable(const Rewards& reward);
    static std::string pictureOf(int imageId);

    // Scrolling: RewardShowFormScroll.cpp
    void createArrows();
    void listScroll();
    void scrollListPercent();
    void onTouchScrollCallBack(engine::ScrollEvent event);
    void btnUpCallBack(engine::TouchPhase phase);
    void btnDownCallBack(engine::TouchPhase phase);
    void scrollWhileHeld(engine::TouchPhase phase, Callback step);
    void scrollListViewUp();
    void scrollListViewDown();
    void scrollListBy(float points);

    // The dish and the shelf: RewardShowFormShelf.cpp
    void createDish();
    void createShelf();
    void updateRewardShow();
    void showToPut(bool show);
    void moveDish(bool out);
    void clearDish();
    void showDishToy(const Rewards& object);
    void onTouchRewardItem(engine::Widget* icon, const Rewards& object);
    static void gotoPrepareMatch(SimpleDialogButtonEnum button);
    void onTouchSelectItem(engine::TouchPhase phase);
    void checkSendRewardToShow(const Rewards& object);
    void onTouchShowItem(engine::Widget* panel, engine::TouchPhase phase);
    void dropShelvedObject(int from);
    void endDrag();
    bool checkCollisionTarget(const engine::Node* target) const;
    /// Both answer with a place, or -1.
    int placeUnderDishToy();
    static int checkRewardHaveShow(int rewardId);

    struct Entry {
        engine::Widget* cell;
        const Rewards* reward;
    };

    std::array<engine::ListView*, kListCount> _vListViews{};
    std::vector<Entry> _vItemCells;
    engine::Widget* _pBtnUp = nullptr;
    engine::Widget* _pBtnDown = nullptr;
    int _iSelType = 0;
    int _iListPercent = 100;
    /// The locked plate or border that the player has last asked for.
    const Rewards* _pPendingItem = nullptr;

    engine::Node* _pPanelDish = nullptr;
    /// Shows the object on the dish, and is what the finger carries in every drag.
    engine::Image* _pDishToy = nullptr;
    const Rewards* _toyObject = nullptr;
    /// The widget whose drag has the dish toy. Other fingers must wait for it.
    engine::Widget* _dragOwner = nullptr;
};
