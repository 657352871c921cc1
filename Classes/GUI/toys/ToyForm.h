#pragma once

#include "GUI/Form.h"

#include <vector>

/// The toy cabinet, one of the tasks before the shop opens. Six toys stand on its shelves in three copies each; a
/// moment after it opens three of the copies break, and a tap on one opens its repair. The task is done when all are
/// mended.
///
/// A copy's tag is its toy's id until it has been mended.
class ToyForm : public Form {
public:
    static constexpr int kMendedTag = -1;

    ToyForm();
    ~ToyForm() override;
    bool init() override;

    /// The copies that have broken, or are about to, and are not mended yet.
    std::vector<engine::Image*> toysToMend() const;

    // For toys that are delivered in parts, in a box.

    static void playGoodsTipsAnimation(engine::Node* goods) { ButtonAction(goods); }
    void playBoxEnterAnimation(engine::Node* box);
    /// The last box ends the task.
    void playBoxExitAnimation(engine::Node* box, bool isLast);

private:
    void createUI();
    void initGoods();
    engine::Image* placeCopy(engine::Image* copy, int toyId, engine::Vec2 shelfPlace, int zOrder);
    void initSupplyMode();
    void bringInShopkeeper();
    void breakToys();
    void playBreakEffect(engine::Image* copy);

    void onTouchToyCallback(engine::Image* copy);
    void onRepairAnswered(int toyId, bool repaired);
    void showResultLayer();
    void onScheduleGuide(UIGuideForm& hand) override;

    /// Shows on each of `shelfToys` which of its parts have been collected.
    void refreshToysStatus();
    engine::Action* jumpToBoxDot(const char* dotName);

    engine::Node* heroPanel = nullptr;
    engine::Node* sellPanel = nullptr;
    /// A list for each toy; empty for a toy that the table or the layout lacks.
    std::vector<std::vector<engine::Image*>> toyCopies;
    std::vector<engine::Image*> brokenToys;
    std::vector<engine::Image*> shelfToys;
    /// The copy whose repair is open.
    engine::Image* currentToy = nullptr;
};
