#include "GUI/hall/RewardShowRender.h"

#include "GUI/hall/TrophyShelf.h"

using namespace engine;

namespace {

// In the hall, objects of the first kind are a little smaller and stand below the middle of their place.
constexpr float kTrophyScale = 0.9f;
constexpr Vec2 kTrophyDrop{0, 20};

} // namespace

bool RewardShowRender::init() {
    createUI();
    return true;
}

void RewardShowRender::createUI() {
    _layout = loadLayout("ui/Node_RewardShow.csb");
    addChild(_layout);
    if (const float ownWidth = _layout->find("Img_Base")->width(); ownWidth > 0)
        setScale(_layout->find("Img_ConSize")->width() / ownWidth);
    updateRewardShow();
}

void RewardShowRender::updateRewardShow() {
    for (int place = 0; place < TrophyShelf::kPlaceCount; ++place) {
        Node* object = TrophyShelf::drawPlace(_layout, place);
        if (object && TrophyShelf::objectAt(place)->Type == REWARD_TYPE_SHELF_1) {
            object->setScale(kTrophyScale);
            object->setPosition(object->parent()->size().center() - kTrophyDrop);
        }
    }
    TrophyShelf::drawTrim(_layout);
}
