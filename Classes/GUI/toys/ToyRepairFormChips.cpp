// Three chips have come off the toy and lie in the tray. Each fits only its own hole.

#include "Entity/Toy.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/toys/ToyRepairForm.h"
#include "services/GTools.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

constexpr int kLooseChips = 3;
constexpr int kChipItemId = 0;

} // namespace

bool ToyRepairForm::prepareChips() {
    // The first missing chip ends the search, so index i in both lists stands for Img_Repair_Chip
    // with number i + 1.
    for (int number = 1; number <= toy->PartCount; ++number) {
        auto* chip = dynamic_cast<Image*>(toyPanel->search(fmt::format("Img_Repair_Chip{}", number)));
        if (!chip)
            break;
        chipImages.push_back(chip);
        chipHoles.push_back(toyPanel->find(fmt::format("Img_Repair_Chip{}_Mask", number)));
        chipHoles.back()->setVisible(false);
    }
    // Checked before any chip is taken out, so a toy with too few is left whole, and init treats
    // it as repaired.
    if (std::ssize(chipImages) < kLooseChips || !tray->parent())
        return false;

    std::vector<int> inPlace(chipImages.size());
    std::iota(inPlace.begin(), inPlace.end(), 0);
    for (int slot = 1; slot <= kLooseChips; ++slot) {
        const auto pick = inPlace.begin() + GTools::random(0, static_cast<int>(inPlace.size()));
        chipItems.push_back(takeChipOut(*pick, slot));
        // An index that has been drawn is removed, so no chip comes out twice: drawing 3 from 0 to
        // 4 leaves 0, 1, 2 and 4.
        inPlace.erase(pick);
    }
    _showStepGuide = &ToyRepairForm::showChipsStepGuide;
    return std::ranges::all_of(chipItems, &ItemWidget::isUsable);
}

ItemWidget* ToyRepairForm::takeChipOut(int index, int slot) {
    // The copy goes into the tray, while the original stays hidden in the toy as the target and
    // shows again once the chip is placed.
    Image* loose = clone(chipImages[index]);
    loose->setPosition(tray->find(fmt::format("Img_Chips_Dot{}", slot))->position());
    tray->addChild(loose);
    chipImages[index]->setVisible(false);
    chipHoles[index]->setVisible(true);

    ItemWidget* item = ItemFactory::getInstance()->create(loose, EGameItemType::Plain, kChipItemId);
    // Carries the index into chipImages and chipHoles, which onChipPlaced reads back; the slot
    // only chooses the place in the tray.
    item->setCounter(index);
    item->setTargetWidget(chipImages[index]);
    item->touchCallback = [this](ItemWidget*) { onToolTaken(); };
    item->triggerCallback = [this](ItemWidget* chip) { onChipPlaced(chip); };
    item->releaseCallback = [this](ItemWidget*) { showChipsStepGuide(); };
    return item;
}

void ToyRepairForm::onChipPlaced(ItemWidget* chip) {
    chip->setEnabled(false);
    // Has to be set before checkChipsRepairFinish, or the last chip would not be counted and the
    // repair would not end.
    chip->flyOut = true;
    chip->parent()->setVisible(false);
    chipHoles[chip->counter()]->setVisible(false);
    chipImages[chip->counter()]->setVisible(true);
    burstStars(GTools::toWorldPoint(chipImages[chip->counter()]));
    playSound(RES_SOUND_ID_CHIP_IN);
    if (!checkChipsRepairFinish())
        return showChipsStepGuide();

    markRepaired();
    playSound(RES_SOUND_ID_STAR_DONE);
    finishRepaireLayer();
}

/// `flyOut` marks a chip that is back in place.
bool ToyRepairForm::checkChipsRepairFinish() const {
    return std::ranges::all_of(chipItems, &ItemWidget::flyOut);
}

void ToyRepairForm::showChipsStepGuide() {
    cancelGuide();
    // Points from the tray to the toy as a whole, so the hint does not tell which chip fits where.
    showSlideGuideSoon(GTools::toWorldPoint(trayDot1), GTools::toWorldPoint(toyNode));
}
