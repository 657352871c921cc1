// Toys that are delivered in parts. None of the cabinet's six is.

#include "Entity/ItemList.h"
#include "GUI/toys/ToyForm.h"
#include "services/GTools.h"

using namespace engine;

namespace {

constexpr float kJumpSeconds = 1;
constexpr float kJumpHeight = 200;
constexpr Vec2 kCoverLift{0, 200};
constexpr float kCoverFade = 0.2f;

void showBoxShadows(Node* box, bool ofCover, bool ofBox) {
    box->find("Img_Box_Cover_Shadow")->setVisible(ofCover);
    box->find("Img_Box_Shadow")->setVisible(ofBox);
}

// Parts are stored under the toy's key and an index from 0, while the pictures count from 1: index
// 0 belongs to Img_Part_1.
bool hasPart(const Toy& toy, int index) {
    return store().getBool(fmt::format("{}_{}", toy.Key, index));
}

} // namespace

// The target is a world point read when the action is built, so a later move of the panel does not
// change it.
Action* ToyForm::jumpToBoxDot(const char* dotName) {
    return jumpTo(kJumpSeconds, GTools::toWorldPoint(sellPanel->find(dotName)), kJumpHeight);
}

void ToyForm::playBoxEnterAnimation(Node* box) {
    Node* cover = box->find("Img_Box_Cover");
    // An earlier entry leaves the cover lifted and faded out, so both are reset before the box
    // jumps in.
    cover->setPosition({});
    cover->setOpacity(255);
    showBoxShadows(box, false, false);
    box->runAction(sequence(jumpToBoxDot("Img_Box_Dot2"), call([box, cover] {
                                cover->runAction(sequence(moveBy(0.3f, kCoverLift), fadeOut(kCoverFade)));
                                showBoxShadows(box, false, true);
                            })));
}

void ToyForm::playBoxExitAnimation(Node* box, bool isLast) {
    // Closing takes 0.2 + 0.2 = 0.4 seconds and must fit into the box's wait of 0.5 below, or the
    // box would leave while still open. With the jump of one second, the last box ends the task
    // 1.5 seconds after the call.
    box->find("Img_Box_Cover")->runAction(sequence(fadeIn(kCoverFade), moveTo(0.2f, {})));
    box->runAction(sequence(delay(0.5f), call([box] { showBoxShadows(box, true, false); }),
                            jumpToBoxDot("Img_Box_Dot1"), call([this, isLast] {
                                if (isLast)
                                    showResultLayer();
                            })));
}

void ToyForm::refreshToysStatus() {
    for (Image* copy : shelfToys) {
        const Toy* toy = ItemList::getInstance()->getToyByID(copy->tag());
        if (!toy)
            continue;
        bool complete = true;
        // A toy with no chips counts as complete. With three chips of which index 1 is missing,
        // parts 1 and 3 show and the toy is incomplete.
        for (int i = 0; i < toy->Chips; ++i) {
            complete = complete && hasPart(*toy, i);
            copy->find(fmt::format("Img_Part_{}", i + 1))->setVisible(hasPart(*toy, i));
        }
        copy->setTouchEnabled(complete);
        // A complete toy's own picture becomes fully transparent, and without cascading its
        // children, such as Img_Preview, can still be seen.
        copy->setCascadeOpacity(!complete);
        copy->setOpacity(complete ? 0 : 255);
        if (complete) {
            hideWidgetItem(copy);
            showSubWidgetByName(copy, "Img_Preview");
        }
        copy->find("Img_Icon_New")->setVisible(complete && !store().getBool(toy->Key));
    }
}
