/*
 * Plays the workshop's picking screens and closes the photo pop-up. A step first checks that its
 * screen is in front, then works out a place or a model from the customer's wishes or takes a
 * fixed one, taps it, and ends in goOn(), which waits and may tap the next arrow. Lists are worked
 * through tapListRow(), which scrolls by dragging as a finger would.
 */
#include "support/moves/PickerMoves.h"

#include "Entity/ItemList.h"
#include "GUI/hall/RoleArmature.h"
#include "GUI/workshop/DressUpForm.h"
#include "GUI/workshop/ModelSelectedForm.h"
#include "GUI/workshop/PhotoForm.h"
#include "GUI/workshop/PictureForm.h"
#include "GUI/workshop/SceneSelectForm.h"
#include "GUI/workshop/TextureSelectedForm.h"
#include "services/Permission.h"
#include "services/Player.h"
#include "support/moves/ScreensMoves.h"

using namespace engine;

namespace {

constexpr float kMoment = 0.25f;
/// Long enough for a picker to have offered its arrow.
constexpr float kAdmiringTime = 0.6f;
constexpr int kMostDrags = 6;

template <class Screen>
bool isInFront() {
    return Child::lookFor<Screen>() && !Child::lookFor<PopupForm>();
}

// A record that was not found counts as locked, so callers may pass a lookup's result straight in.
template <class Record>
bool isUnlocked(const Record* record) {
    return record && Permission::getInstance()->getItemPermission(record->Key);
}

/// One of the customer's wishes; 0 with no customer.
int wish(int (RoleArmature::*part)() const) {
    const RoleArmature* customer = Player::getInstance()->currentHero;
    return customer ? (customer->*part)() : 0;
}

// Falls back to place 1 when the wished decoration does not exist or is locked.
int wishedOrFirst(int type, int place) {
    return isUnlocked(ItemList::getInstance()->getDecorationByTypeAndIndex(type, place)) ? place : 1;
}

/// Looks at the work, and goes on if it is done.
bool goOn(Child& child, bool done = true) {
    // The wait comes before the arrow because the picker needs time to offer it. With `done` false
    // the arrow is left alone, and the next call tries the whole step again.
    child.wait(kAdmiringTime);
    if (done)
        playNextArrow(child);
    return true;
}

} // namespace

bool tapListRow(Child& child, const std::string& listName, int place) {
    auto* list = Child::look<ListView>(listName);
    if (!list || place < 1 || place > std::ssize(list->items()))
        return false;
    // Places count from 1 and items from 0. The reference keeps the row alive through the waits
    // below.
    const RefPtr<Widget> row = list->items()[static_cast<size_t>(place) - 1];
    const Rect window = list->worldBounds();
    const float reach = list->height() / 3;

    for (int drag = 0; drag < kMostDrags && !window.contains(Form::worldCenter(row)); ++drag) {
        // One drag covers at most a third of the list's height. In a list 300 high that follows
        // the finger, a row 320 from the middle comes to 220 and then 120, which is inside the
        // window, so the drags stop after two.
        const float way = std::clamp(window.center().y - Form::worldCenter(row).y, -reach, reach);
        child.press(window.center());
        child.moveTo(window.center() + Vec2{0, way});
        child.wait(kMoment);
        child.release();
        child.wait(kAdmiringTime);
    }
    return child.tryTap(row.get());
}

bool playBodyStep(Child& child) {
    if (!isInFront<ModelSelectedForm>())
        return false;
    const int wished = wish(&RoleArmature::getDollModelID);
    const int model = isUnlocked(ItemList::getInstance()->getModelById(wished)) ? wished : 1;
    return goOn(child, child.tryTap(fmt::format("Panel_Content/Panel_Item{}", model)));
}

bool playFabricStep(Child& child) {
    if (!isInFront<TextureSelectedForm>())
        return false;
    const int fabric = wishedOrFirst(DECORATION_TYPE_TEXTURE, wish(&RoleArmature::getDollTextureID));
    const int color = wishedOrFirst(DECORATION_TYPE_COLOR, wish(&RoleArmature::getDollColorID));
    // The colour is tried only once the fabric has been tapped, and the arrow only after both.
    return goOn(child, tapListRow(child, kFabricList, fabric) && tapListRow(child, kColorList, color));
}

bool playDressUpStep(Child& child) {
    if (!isInFront<DressUpForm>())
        return false;
    // A kind whose tab cannot be tapped is passed over, and the step still goes on.
    for (int type = DECORATION_TYPE_EYES; type <= DECORATION_TYPE_DECO; ++type) {
        if (child.tryTap(fmt::format("Panel_Tab{}", type)))
            child.tryTap("Panel_Item/Panel_Item1");
    }
    return goOn(child);
}

bool playPictureStep(Child& child) {
    if (!isInFront<PictureForm>())
        return false;
    tapListRow(child, kOnlyList, 2);
    return goOn(child);
}

bool playSceneStep(Child& child) {
    if (!isInFront<SceneSelectForm>())
        return false;
    tapListRow(child, kOnlyList, 1);
    return goOn(child);
}

bool playPhoto(Child& child) {
    if (!dynamic_cast<PhotoForm*>(Child::lookFor<PopupForm>()))
        return false;
    child.tryTap("Img_Capture/Btn_Close");
    child.wait(kMoment);
    return true;
}
