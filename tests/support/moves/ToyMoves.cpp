/*
 * Mends toys by dragging tools and chips about. playToyCabinet() opens a repair by tapping the
 * first broken toy, and playToyRepair() then takes over until the repair form is gone. Its three
 * helpers run one after another, and each does nothing when its tool or chip is not there to be
 * touched.
 */
#include "support/moves/ToyMoves.h"

#include "GUI/Item/ItemWidget.h"
#include "GUI/PopupForm.h"
#include "GUI/toys/ToyForm.h"
#include "GUI/toys/ToyRepairForm.h"

using namespace engine;

namespace {

constexpr float kGlance = 0.25f;
constexpr int kRubbingRows = 6;

void sew(Child& child) {
    for (const char* tear : {"Img_Repair_Damage1", "Img_Repair_Damage2", "Img_Repair_Damage3"}) {
        if (Child::sees(tear) && Child::canTouch("Img_Neelde"))
            child.drag("Img_Neelde", tear);
    }
}

void clean(Child& child) {
    const auto* dirt = Child::lookFor<RenderTarget>();
    if (!dirt || !Child::canTouch("Img_Rag"))
        return;
    const Rect box = dirt->worldBounds();
    child.press("Img_Rag");
    for (int row = 0; row < kRubbingRows; ++row) {
        // Each row is rubbed along its middle: with dirt 120 high and 6 rows, at 10, 30, 50, 70,
        // 90 and 110 from its edge.
        const float y = box.y + box.height * (static_cast<float>(row) + 0.5f) / kRubbingRows;
        child.moveTo({box.right(), y});
        child.moveTo({box.x, y});
    }
    child.release();
}

void putChipBack(Child& child) {
    // Returns after the first usable chip, so a call moves one at most.
    for (const ItemWidget* chip : Child::lookForAll<ItemWidget>()) {
        if (chip->isUsable() && Child::canTouch(chip->parent()))
            return child.drag(chip->parent(), chip->getTargetWidget()->worldPosition());
    }
}

} // namespace

bool playToyCabinet(Child& child) {
    const auto* cabinet = Child::lookFor<ToyForm>();
    if (!cabinet || Child::lookFor<ToyRepairForm>() || Child::lookFor<PopupForm>())
        return false;
    if (const auto broken = cabinet->toysToMend(); !broken.empty())
        child.tryTap(broken.front());
    child.wait(kGlance);
    return true;
}

bool playToyRepair(Child& child) {
    if (!Child::lookFor<ToyRepairForm>() || Child::lookFor<PopupForm>())
        return false;
    // Nothing is touched while the tray still has actions running.
    if (const Node* tray = Child::look("Img_Tray"); tray && !tray->hasActions()) {
        sew(child);
        clean(child);
        putChipBack(child);
    }
    child.wait(kGlance);
    return true;
}
