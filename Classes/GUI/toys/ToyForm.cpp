/*
 * Fills a cabinet with copies of toys, breaks up to three of them and hands each tapped one to
 * ToyRepairForm until none is left to mend. Opening runs createUI, initGoods and initSupplyMode in
 * that order, since the breakage draws from the lists that initGoods fills. A copy's tag carries
 * its state: the toy's id leads to its table entry, and onRepairAnswered overwrites it once the
 * copy is mended. The vector brokenToys is never shortened, so toysToMend filters it by tag and
 * serves both the guide and the check for the end.
 */
#include "GUI/toys/ToyForm.h"

#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/ResourceManager.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "GUI/WelldoneForm.h"
#include "GUI/hall/AvatarRender.h"
#include "GUI/toys/ToyRepairForm.h"
#include "services/GTools.h"
#include "services/Notifications.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "ui/UI_Toy.csb";
constexpr int kToyCount = 6;
constexpr int kCopiesPerToy = 3;
constexpr int kSwayFrames = 120;
constexpr int kBehindZ = -1;
constexpr int kFirstCopyZ = 10;
constexpr int kSellPanelZ = 90;

constexpr float kShopkeeperScale = 1.15f;
constexpr Vec2 kShopkeeperWalk{200, 0};
constexpr float kShopkeeperWait = 0.1f;
constexpr float kShopkeeperWalkSeconds = 0.5f;
// The shopkeeper needs 0.1 + 0.5 = 0.6 seconds to arrive, so he stands in his place before the
// toys break.
constexpr float kBreakDelay = 1;
constexpr int kBreakAnimation = 7;
constexpr float kBreakEffectScale = 2;
constexpr float kBreakEffectLinger = 0.1f;
constexpr float kWellDoneDelay = 0.3f;

/// Only a copy whose toy is in the table comes onto a shelf.
const Toy& toyOf(const Node* copy) {
    // Looks the toy up by tag, so it must not be called for a copy that already carries
    // kMendedTag.
    return *ItemList::getInstance()->getToyByID(copy->tag());
}

/// Two of the toys leave a mess on their shelf.
void showShadow(Node* copy, std::string Toy::*picture) {
    if (copy->tag() == 3 || copy->tag() == 6)
        copy->find<Image>("Item_Shadow")->setPicture(toyOf(copy).*picture);
}

/// A copy stands on its position.
Vec2 middleOf(const Node* copy) {
    return GTools::toWorldPoint(copy) + Vec2{0, copy->scaledSize().height / 2};
}

} // namespace

ToyForm::ToyForm() : Form(WINDOW_ID_TOY) {
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_TOY);
}

ToyForm::~ToyForm() {
    ResourceManager::getInstance()->removeResourceByScene(RESOURCE_SCENE_TOY, true);
}

bool ToyForm::init() {
    createUI();
    return true;
}

void ToyForm::createUI() {
    loadRoot(kLayout);
    GTools::autoLayoutNode(find("Img_Bg"), AUTO_LAYOUT_SCALE_X, AUTO_LAYOUT_SCALE_Y);
    heroPanel = root()->find("Panel_Hero");
    sellPanel = root()->find("Panel_Sell");
    sellPanel->setVisible(false);
    sellPanel->setZOrder(kSellPanelZ);

    Node* cabinet = root()->find("Img_Cabinets");
    GTools::autoLayoutNode(cabinet, AUTO_LAYOUT_RIGHT);
    GTools::setWidgetZOrder(cabinet, "Node_Balloon_Left", kBehindZ);
    GTools::setWidgetZOrder(cabinet, "Node_Balloon_Right", kBehindZ);
    auto* sway = make<Timeline>(kLayout);
    cabinet->runAction(sway);
    sway->playFrames(0, kSwayFrames, Loop::Yes);

    initGoods();
    initSupplyMode();
}

void ToyForm::initGoods() {
    Node* locationPanel = root()->find("Panel_Location");
    Node* configPanel = root()->find("Panel_Config");
    configPanel->removeFromParent();
    for (int toyId = 1; toyId <= kToyCount; ++toyId) {
        // The list is added before the check, so that a skipped toy still takes up its index: toy
        // 3 is at toyCopies[2] whether or not it has copies.
        auto& copies = toyCopies.emplace_back();
        Node* config = configPanel->search(fmt::format("Config_{}", toyId));
        if (!config || !ItemList::getInstance()->getToyByID(toyId))
            continue;
        const Vec2 place = GTools::toWorldPoint(locationPanel->find(fmt::format("Panel_{}", toyId)));
        for (int i = 0; i < kCopiesPerToy; ++i)
            copies.push_back(
                placeCopy(config->find<Image>(fmt::format("Item_{}", i + 1)), toyId, place, kFirstCopyZ + i));
    }
}

Image* ToyForm::placeCopy(Image* copy, int toyId, Vec2 shelfPlace, int zOrder) {
    root()->addChild(copy, zOrder);
    // Until this line the copy's position is its offset within the config node; added to the
    // shelf's world point, it becomes the place under the root.
    copy->setPosition(shelfPlace + copy->position());
    copy->setTag(toyId);
    // Taps stay off for the whole cabinet; breakToys turns them on for the broken copies alone.
    copy->setEnabled(false);
    onTap(copy, [this, copy] { onTouchToyCallback(copy); });

    hideWidgetItem(copy);
    auto* shadow = copy->find<Image>("Item_Shadow");
    shadow->setUsesPictureSize(true);
    shadow->setZOrder(kBehindZ);
    shadow->setVisible(true);
    return copy;
}

void ToyForm::initSupplyMode() {
    // Neighbours are repaired in the same way, so one of each pair gives one repair of each kind.
    for (int first = 0; first < kToyCount; first += 2) {
        // The second argument is a count, so the draws are from indices 0-1, 2-3 and 4-5, which
        // are toys 1-2, 3-4 and 5-6.
        const auto& copies = toyCopies[GTools::random(first, 2)];
        // The other toy of the pair is not tried instead, so fewer than three copies may break, or
        // none.
        if (copies.empty())
            continue;
        brokenToys.push_back(GTools::pick(copies));
        showShadow(brokenToys.back(), &Toy::DamageShadowIcon);
    }
    bringInShopkeeper();
    delayExecute(this, kBreakDelay, [this] { breakToys(); });
}

void ToyForm::bringInShopkeeper() {
    const Vec2 home = heroPanel->find("Img_Hero_Dot")->position();
    auto* shopkeeper = make<AvatarRender>();
    // The negative x scale mirrors the figure.
    shopkeeper->setScale(-kShopkeeperScale, kShopkeeperScale);
    shopkeeper->setPosition(home - kShopkeeperWalk);
    heroPanel->addChild(shopkeeper, kBehindZ);
    shopkeeper->runAction(sequence(delay(kShopkeeperWait), moveTo(kShopkeeperWalkSeconds, home)));
}

void ToyForm::breakToys() {
    // With nothing to mend no repair would ever end the task, so it ends here.
    if (brokenToys.empty())
        return showResultLayer();
    playSound(RES_SOUND_ID_STAR_BURST);
    for (Image* copy : brokenToys) {
        copy->setEnabled(true);
        playBreakEffect(copy);
    }
    showGuide();
}

void ToyForm::playBreakEffect(Image* copy) {
    // The table entry is looked up now and its picture kept by reference, so the later call does
    // not depend on the tag, but the entry must live until the effect is over.
    const auto showDamage = [copy, &picture = toyOf(copy).DamageIcon] { copy->setPicture(picture); };
    Armature* effect = AniList::getInstance()->getAnimationArmature(kBreakAnimation);
    // Without the effect the copy still has to look broken, so the picture changes at once.
    if (!effect)
        return showDamage();
    effect->setPosition(middleOf(copy));
    effect->setScale(kBreakEffectScale);
    addChild(effect, kEffectZ);
    const auto onComplete = [effect, showDamage] {
        effect->runAction(sequence(delay(kBreakEffectLinger), removeSelf()));
        showDamage();
    };
    effect->playMovement(AniList::getInstance()->getAnimationName(kBreakAnimation), {.onComplete = onComplete});
}

std::vector<Image*> ToyForm::toysToMend() const {
    std::vector<Image*> waiting = brokenToys;
    std::erase_if(waiting, [](const Image* copy) { return copy->tag() == kMendedTag; });
    return waiting;
}

void ToyForm::onTouchToyCallback(Image* copy) {
    // One repair at a time: further taps are ignored until onRepairAnswered clears currentToy.
    if (currentToy)
        return;
    currentToy = copy;
    // The repair flies its own figure of the toy from this spot, so the copy stays hidden until
    // the answer comes.
    copy->setVisible(false);
    cancelGuide();
    if (NavMenuForm* menu = navMenu())
        menu->hideCoinBoard();

    auto* repair = ToyRepairForm::create(GTools::toWorldPoint(copy), copy->tag(), copy->scaleX());
    repair->setCallBack([this, repair](bool repaired) {
        onRepairAnswered(repair->getToyID(), repaired);
        repair->removeFromParent();
    });
    addChild(repair, kEffectZ);
}

void ToyForm::onRepairAnswered(int toyId, bool repaired) {
    // Clearing currentToy here lets the next tap open a repair, whatever the answer was.
    Image* copy = std::exchange(currentToy, nullptr);
    copy->setVisible(true);
    if (NavMenuForm* menu = navMenu())
        menu->showCoinBoard();
    showGuide();
    if (!repaired)
        return;

    const Toy* toy = ItemList::getInstance()->getToyByID(toyId);
    store().setBool(toy->Key, true);
    copy->setPicture(toy->BigIcon);
    // Has to come before the tag changes, because showShadow both chooses the toys with a shadow
    // and finds their picture by the tag.
    showShadow(copy, &Toy::NormalShadowIcon);
    copy->setTouchEnabled(false);
    // Takes the copy out of toysToMend, so it must come before the check for the end below.
    copy->setTag(kMendedTag);
    playSound(RES_SOUND_ID_BUTTON);
    if (toysToMend().empty())
        showResultLayer();
    refreshToysStatus();
}

// Reached when the last copy is mended, when nothing could break, and when the last delivered box
// has left. Touches are blocked first, so that nothing can be tapped during the short wait for
// WelldoneForm.
void ToyForm::showResultLayer() {
    blockTouches();
    playSound(RES_SOUND_ID_ALL_DONE);
    addParticleOnNode("animation/effect_wancheng_quanbu.plist", this, windowCenter(), kEffectZ);
    delayExecute(this, kWellDoneDelay, [] {
        make<WelldoneForm>([] {
            hideGuideHand();
            showWinForm(WINDOW_ID_HALL);
            notifications().post(Notify::kFinishPrepareToy);
        })->show();
        if (NavMenuForm* menu = navMenu())
            menu->hideAdPanel();
    });
}

void ToyForm::onScheduleGuide(UIGuideForm& hand) {
    // The list is worked out afresh on each call, so a copy mended since the last hint is no
    // longer a choice, and with none left no hint is given.
    if (const auto waiting = toysToMend(); !waiting.empty())
        hand.showClick(middleOf(GTools::pick(waiting)));
}
