// The morning: clocking in, and then sweeping up litter or wiping up puddles.

#include "GUI/hall/HallForm.h"

#include "GUI/UIGuideForm.h"
#include "services/GTools.h"
#include "services/SoundManage.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

// The distance a finger must travel towards lower y before the swipe counts as stamping; shorter
// movements leave the card untouched.
constexpr float kSwipeLength = 100;
constexpr float kCardTravel = 200;
constexpr float kCardSlideSeconds = 1;
constexpr float kStampSeconds = 1.5f;
constexpr float kAdmireSeconds = 2;
constexpr int kClockZ = 1;
constexpr int kClockTag = 1000;

constexpr const char* kWorkingSpot = "Img_Dot1_Prop";
constexpr const char* kRestingSpot = "Img_Dot2_Prop";
constexpr float kWaterSpotLift = 50;
constexpr float kToolArrivalSeconds = 1;
constexpr float kToolReturnSeconds = 0.2f;
constexpr float kVanishSeconds = 0.5f;

// The node's counter holds the touches this piece still needs: scatterDirt sets it to 1 and
// cleanUnder takes one off.
int remainingHits(const Node* dirt) {
    return dirt->counter();
}

// A piece counts as clean once its counter reaches 0, even though it stays visible while its
// vanishing action runs. A second pass of the tool in that half second therefore does not hit it
// again.
bool isDirty(const Node* dirt) {
    return dirt->isVisible() && remainingHits(dirt) > 0;
}

/// A tool in the hand sparkles, and one on the floor has a shadow.
void setInHand(Node* tool, bool inHand) {
    tool->find("Particle_Prop")->setVisible(inHand);
    tool->find("Img_Sd")->setVisible(!inHand);
}

} // namespace

// Shows the check-in board with a looping clock and a card that waits for a downward swipe. The
// time label stays hidden until stampCard fills it in.
void HallForm::showCheckInLayer() {
    Node* box = showBoard("ui/UI_CheckIn.csb");
    // Without the board's layout there is no card to swipe, so the morning goes straight on to the
    // cleaning instead of waiting forever.
    if (box->isStandIn())
        return closeCheckInLayer();
    showFormAction(_board, box->name());

    Node* clockPlace = box->find("Img_CheckIn");
    hideOwnPicture(clockPlace);
    Skeleton* clock = makeSkeleton(kClockSkeleton);
    clock->play("stand", Loop::Yes);
    clock->setTag(kClockTag);
    clockPlace->addChild(clock, kClockZ);

    auto* card = box->find<Widget>("Img_CheckIn_Page");
    card->find("Label_CheckIn_Time")->setVisible(false);
    rememberHome(card);
    card->setTouchEnabled(true);
    card->setTouchHandler([this, clock](Widget* sender, TouchPhase phase) {
        // With y growing upwards, a touch that began at 400 stamps once it reaches 300, because
        // 400 - 300 is the required 100. The finger need not be lifted.
        if (phase == TouchPhase::Moved && sender->touchStart().y - sender->touchPosition().y >= kSwipeLength)
            stampCard(sender, clock);
    });

    // An action of the card, so that an early swipe takes the hint with it.
    const auto hint = [box] {
        if (UIGuideForm* hand = guide())
            hand->showSlideGuide(box->find("Img_Dot1")->worldPosition(), box->find("Img_Dot2")->worldPosition());
    };
    card->runAction(sequence(delay(kBeat), call(hint)));
    hideBanner();
}

// The cleaning starts from the board's closing callback, so both the normal end of stampCard and
// the missing layout lead to the same next step.
void HallForm::closeCheckInLayer() {
    closeBoard([this] { showShopCleaningMode(); });
}

// Plays the whole stamping scene as one chain of actions on the card and closes the board at its
// end.
void HallForm::stampCard(Widget* card, Skeleton* clock) {
    hideSlideGuide();
    playSound(RES_SOUND_ID_CLOCK_IN);
    // The handler fires on movement, so further movement of the same finger would start the chain
    // again if touch stayed enabled.
    card->setTouchEnabled(false);
    // Drops the slide hint if it is still waiting for its delay. It has to come before the new
    // sequence, which would otherwise be stopped too.
    card->stopAllActions();

    const auto stamp = [clock] {
        clock->play("daka", Loop::No);
        // Queued behind the single stamp clip, so the clock returns to its idle loop by itself.
        clock->queue("stand", Loop::Yes);
    };
    const auto showTime = [card] {
        auto* label = card->find<Digits>("Label_CheckIn_Time");
        label->setText(GTools::currentTime());
        label->setVisible(true);
    };
    const auto celebrate = [this, card] {
        burstStars(card->worldPosition());
        playSound(RES_SOUND_ID_ALL_DONE);
    };
    const auto close = [this] { closeCheckInLayer(); };
    // The card slides down for 1 s, waits 1.5 s for the stamp, shows the time and slides back for
    // 1 s, then rests for 2 s: 5.5 s until the board closes. The two moves are equal and opposite,
    // so the card ends where it began.
    card->runAction(sequence(moveBy(kCardSlideSeconds, {0, -kCardTravel}), call(stamp), delay(kStampSeconds),
                             call(showTime), moveBy(kCardSlideSeconds, {0, kCardTravel}), call(celebrate),
                             delay(kAdmireSeconds), call(close)));
}

// Prepares both tools at the resting spot, once that spot has been laid out at the right. Which of
// them is used is decided later, in showShopCleaningMode.
void HallForm::createTools() {
    Node* restingSpot = _popPanel->find(kRestingSpot);
    GTools::layoutRight(restingSpot);
    for (Widget* tool : {toolFor(kLitter), toolFor(kWater)}) {
        tool->setPosition(restingSpot->position());
        rememberHome(tool);
        tool->setTouchEnabled(true);
        hideWidgetItem(tool);
        GTools::setWidgetZOrder(tool, "Particle_Prop", -1);
        GTools::setWidgetZOrder(tool, "Img_Sd", -1);
        setInHand(tool, false);
    }
    toolFor(kLitter)->setTouchHandler(std::bind_front(&HallForm::onTouchCleanerCallback, this));
    toolFor(kWater)->setTouchHandler(std::bind_front(&HallForm::onTouchMopCallback, this));
}

// Fills both lists of dirt, but shows only the panel of the kind drawn, with an even chance for
// each. nextDirt follows the same choice through cleaningKind.
void HallForm::showShopCleaningMode() {
    playSound(RES_SOUND_ID_VOICE_CLEAN_UP);
    _cleaningPanel->setVisible(true);
    _popPanel->setVisible(true);
    litterItems = scatterDirt("Panel_Dirty", "Img_Laji_");
    puddleItems = scatterDirt("Panel_Water", "Img_Water_");
    cleaningKind = GTools::random(0, 2) == 0 ? kLitter : kWater;
    showSubWidgetByName(_cleaningPanel, cleaningKind == kLitter ? "Panel_Dirty" : "Panel_Water");

    Widget* tool = toolFor(cleaningKind);
    // The tool is put at its working place only so that rememberHome can record it, then set back
    // to the resting spot and moved to that home. For puddles the home lies 50 higher. Recording
    // after the second setPosition would leave the tool at rest.
    tool->setPosition(_popPanel->find(kWorkingSpot)->position() + Vec2{0, cleaningKind == kWater ? kWaterSpotLift : 0});
    rememberHome(tool);
    tool->setPosition(_popPanel->find(kRestingSpot)->position());
    tool->runAction(sequence(moveTo(kToolArrivalSeconds, homeOf(tool)), call([this] { showCleaningGuide(); })));
}

// Collects the children named with the prefix and a number from 1 up to the panel's child count.
// Gaps are skipped: with three children of which only numbers 1 and 3 carry the prefix, the list
// holds two items.
std::vector<Widget*> HallForm::scatterDirt(std::string_view panelName, std::string_view prefix) {
    Node* panel = _cleaningPanel->find(panelName);
    std::vector<Widget*> items;
    for (std::size_t number = 1; number <= panel->children().size(); ++number) {
        if (Widget* item = getChildWidgetByName(panel, fmt::format("{}{}", prefix, number))) {
            item->setCounter(1);
            items.push_back(item);
        }
    }
    return items;
}

// Shared by the touch handling of both tools; the kind selects the sound and the dirt that can be
// cleaned.
void HallForm::dragTool(Widget* tool, TouchPhase phase, CleaningKind kind) {
    moveToFinger(tool);
    switch (phase) {
    case TouchPhase::Began:
        // Ends the arrival or return movement, which would otherwise pull the tool away from the
        // finger.
        tool->stopAllActions();
        setInHand(tool, true);
        SoundManage::getInstance()->playSound(kind == kLitter ? RES_SOUND_ID_SWEEP_LITTER : RES_SOUND_ID_WIPE_PUDDLES,
                                              true, true);
        hideSlideGuide();
        break;
    case TouchPhase::Moved:
        cleanUnder(tool, kind);
        if (checkFinishClean())
            hideShopCleaningMode();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        restoreWidgetPosition(tool, kToolReturnSeconds);
        setInHand(tool, false);
        showCleaningGuide();
        SoundManage::getInstance()->stopSound();
        break;
    }
}

// Takes one hit off each dirty piece that the tool's collision panel overlaps, comparing both in
// world coordinates. Several pieces can go in one call.
void HallForm::cleanUnder(Widget* tool, CleaningKind kind) {
    const Rect head = tool->find("Panel_Collision")->worldBounds();
    for (Widget* dirt : dirtOf(kind)) {
        if (!isDirty(dirt) || !head.intersects(dirt->worldBounds()))
            continue;
        dirt->setCounter(remainingHits(dirt) - 1);
        // Puddles fade where they lie, while litter shrinks towards the middle of the tool's head.
        // That point is converted first because moveTo works in the parent's space.
        Action* vanish = kind == kWater ? fadeOut(kVanishSeconds)
                                        : together(moveTo(kVanishSeconds, dirt->toParentSpace(head.center())),
                                                   scaleTo(kVanishSeconds, 0));
        dirt->runAction(sequence(vanish, conceal()));
    }
}

Widget* HallForm::toolFor(CleaningKind kind) const {
    return _popPanel->find<Widget>(kind == kLitter ? "Img_Mop" : "Img_Cleaner");
}

const std::vector<Widget*>& HallForm::dirtOf(CleaningKind kind) const {
    return kind == kLitter ? litterItems : puddleItems;
}

// Returns the first piece still dirty in list order, or null when everything of today's kind is
// clean.
Widget* HallForm::nextDirt() const {
    const auto& items = dirtOf(cleaningKind);
    const auto next = std::find_if(items.begin(), items.end(), isDirty);
    return next == items.end() ? nullptr : *next;
}

// Points from the tool's home to the next dirt, and shows nothing when none is left.
void HallForm::showCleaningGuide() {
    const Widget* dirt = nextDirt();
    if (UIGuideForm* hand = guide(); hand && dirt) {
        hand->showSlideGuide(homeOf(toolFor(cleaningKind)), dirt->worldPosition());
        hand->addIndicator(dirt->worldPosition());
    }
}

// Puts both tools out of use at the resting spot, hides the panels and, after a beat, moves the
// day on to its preparation task.
void HallForm::hideShopCleaningMode() {
    for (Widget* tool : {toolFor(kLitter), toolFor(kWater)}) {
        tool->setTouchEnabled(false);
        tool->setPosition(_popPanel->find(kRestingSpot)->position());
        setInHand(tool, false);
    }
    _cleaningPanel->setVisible(false);
    _popPanel->setVisible(false);
    // The tool's noise stops first, or it would take the jingle with it.
    SoundManage::getInstance()->stopSound();
    playSound(RES_SOUND_ID_STAR_DONE);
    burstStars(windowCenter());
    delayExecute(this, kBeat, [this] { showDailyWorkBeforeShopOpened(); });
}
