/*
 * Runs the title screen. The constructor loads the picture sheets, then init() builds the layout
 * and its skeletons and schedules the ads and the decoding of the hall's pictures. Skeletons that
 * make an entrance play one clip once and change to a loop after a fixed delay. Starting the game
 * sets _isStarting, which keeps the mini games shut during the second before GameScene replaces
 * this scene.
 */
#include "GUI/HomeForm.h"

#include "Entity/ResourceManager.h"
#include "GUI/GameScene.h"
#include "GUI/hall/HallForm.h"
#include "ScreenMetrics.h"
#include "services/GTools.h"
#include "services/SoundManage.h"
#include "services/ZorvSDK.h"

#include <array>

using namespace engine;

namespace {

constexpr Color kSkyBlue{89, 212, 255, 255};
constexpr int kSkyZ = -1;
constexpr int kLayoutZ = 3;
// This and the next two order the skeletons inside Panel_Game, whereas the two above order the
// form's own layers.
constexpr int kStreetZ = 0;
constexpr int kCoverZ = 1;
constexpr int kStartZ = 2;

constexpr float kLogoX = 250;
constexpr float kLogoHeightShare = 0.75f;

constexpr float kHideNativeAdDelay = 0.2f;
constexpr float kOnLoadAdDelay = 0.5f;
constexpr float kDoorShutSeconds = 8;
constexpr float kDoorOpenSeconds = 2;
constexpr float kCoverDelay = 0.5f;
constexpr float kLogoEntrySeconds = 1.5f;
/// Once the title stands, the hall that it leads to is decoded.
constexpr float kHallPreparedAfter = 1;

// The same names are passed to addSkeleton(). A skeleton that is added there but not here would
// not be decoded in advance.
constexpr std::array kSkeletons{"beijing", "door", "fengmian", "logo", "start"};

// The name serves as both folder and file: "door" gives "skeleton/home/door/door", to which
// preparePictures() adds ".atlas".
std::string skeletonStem(const std::string& name) {
    return fmt::format("skeleton/home/{0}/{0}", name);
}
constexpr float kStartEntrySeconds = 1;
constexpr float kStartDelay = 1;
constexpr float kMiniGameDelay = 0.2f;

void playTitleMusic() {
    SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_HOME);
}

// The motion plays once and the rest clip is queued behind it, so the door holds its new state
// until the next swing.
Action* swing(Skeleton* door, const char* motion, const char* rest) {
    return call([=] {
        door->play(motion, Loop::No);
        door->queue(rest, Loop::No);
    });
}

} // namespace

HomeForm::HomeForm() : Form(WINDOW_ID_HOME) {
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_HOME);
    ResourceManager::getInstance()->loadResourceByScene(RESOURCE_SCENE_SHARED);
}

HomeForm::~HomeForm() {
    // Only the title's own sheets are removed. The shared ones that the constructor also loaded
    // are left in place.
    ResourceManager::getInstance()->removeResourceByScene(RESOURCE_SCENE_HOME, true);
    ZorvSDK::getInstance()->hideOptAD();
}

bool HomeForm::init() {
    createUI();
    delayExecute(this, kHideNativeAdDelay, [] { ZorvSDK::getInstance()->hideNativeAd(); });
    delayExecute(this, kOnLoadAdDelay, [] { ZorvSDK::getInstance()->showOnLoadAd(); });
    delayExecute(this, kHallPreparedAfter, HallForm::preparePictures);
    return true;
}

void HomeForm::createUI() {
    playTitleMusic();
    addChild(make<ColorLayer>(kSkyBlue), kSkyZ);
    // Has to come before the create methods, which look up their widgets and Panel_Game in this
    // layout.
    loadRoot("ui/UI_Home.csb", kLayoutZ);
    createButtons();
    createStreet();
    createLogo();
    createStartButton();
    playSound(RES_SOUND_ID_TITLE);
}

void HomeForm::createButtons() {
    _soundOn = find<Widget>("Btn_SoundOn");
    _soundOff = find<Widget>("Btn_SoundOff");
    onSquash(_soundOn, [this] { onClickSoundOnCallback(); });
    onSquash(_soundOff, [this] { onClickSoundOffCallback(); });
    for (Widget* button : {_soundOn, _soundOff})
        GTools::autoLayoutNode(button, AUTO_LAYOUT_TOP, AUTO_LAYOUT_RIGHT);
    showSoundSwitch();

    onSquash(localize(find<Image>("Btn_Parent")), onClickToParenetsCallback);
    // _isStarting is looked at after the delay, not at the press. If the start button is pressed
    // 0.1 seconds after this one, the mini games stay shut when the 0.2 seconds are over.
    onPress(find<Widget>("Img_MiniGame"), [this] { delayExecute(this, kMiniGameDelay, [this] { openMiniGames(); }); });
    find("Btn_MoreGame")->setVisible(false);
}

void HomeForm::createStreet() {
    addScenery("beijing", kStreetZ)->play("animation", Loop::Yes);

    Skeleton* door = addScenery("door", kStreetZ);
    door->play("close_door_tand", Loop::No);
    // One round takes ten seconds: eight from the start until the door opens, then two until it
    // closes. Each motion clip plays within the delay that follows it.
    door->runAction(forever(sequence(delay(kDoorShutSeconds), swing(door, "open_door", "open_door_tand"),
                                     delay(kDoorOpenSeconds), swing(door, "close_door", "close_door_tand"))));

    Skeleton* cover = addScenery("fengmian", kCoverZ);
    delayExecute(cover, kCoverDelay, [cover] { cover->play("fengmian", Loop::Yes); });
}

void HomeForm::createLogo() {
    const std::string language = GTools::isChineseLanguage() ? "cn" : "en";
    Skeleton* logo = addSkeleton("logo", kCoverZ);
    logo->setPosition({kLogoX, windowSize().height * kLogoHeightShare});
    // In Chinese, cn_chuxian plays once and cn_xunhuan loops from 1.5 seconds on; in other
    // languages the names begin with en.
    logo->play(language + "_chuxian", Loop::No);
    delayExecute(logo, kLogoEntrySeconds, [=] { logo->play(language + "_xunhuan", Loop::Yes); });
}

void HomeForm::createStartButton() {
    _startPanel = find<Widget>("Panel_2");
    _startPanel->setX(windowCenter().x);
    // The panel takes the tap; the skeleton that is laid over it is only the picture.
    _startPanel->setClickHandler([this](Widget*) { startGame(); });

    _startButton = addSkeleton("start", kStartZ);
    // Read after the panel has been centred, so that the picture lands where the taps are taken.
    _startButton->setPosition(_startPanel->position());
    _startButton->play("chuxian", Loop::No);
    delayExecute(_startPanel, kStartEntrySeconds, [this] { _startButton->play("xunhuan", Loop::Yes); });
}

void HomeForm::preparePictures() {
    for (const char* name : kSkeletons)
        pictures().prepareFrames(skeletonStem(name) + ".atlas");
}

Skeleton* HomeForm::addSkeleton(const std::string& name, int zOrder) {
    Skeleton* skeleton = makeSkeleton(skeletonStem(name));
    find("Panel_Game")->addChild(skeleton, zOrder);
    return skeleton;
}

Skeleton* HomeForm::addScenery(const std::string& name, int zOrder) {
    Skeleton* scenery = addSkeleton(name, zOrder);
    scenery->setScale(GAME_SCALE_X);
    return scenery;
}

void HomeForm::showSoundSwitch() {
    const bool isOn = SoundManage::getInstance()->isSoundOn();
    // Exactly one of the two buttons shows, and it stands for the present state, so pressing the
    // "on" button turns the sound off.
    _soundOn->setVisible(isOn);
    _soundOff->setVisible(!isOn);
}

void HomeForm::onClickSoundOnCallback() {
    SoundManage::getInstance()->setSoundOn(false);
    showSoundSwitch();
}

void HomeForm::onClickSoundOffCallback() {
    // Set before the sound comes on, so that the title is already the default scene by then.
    SoundManage::getInstance()->setDefaultScene(SoundManage::kSceneTitle);
    SoundManage::getInstance()->setSoundOn(true);
    showSoundSwitch();
}

void HomeForm::onClickToParenetsCallback() {
    ZorvSDK::getInstance()->showParentsMail();
}

void HomeForm::openMiniGames() {
    // The mini games come back to this form, so they can't open over one that is about to go.
    if (!_isStarting)
        playMiniGame(false, playTitleMusic);
}

void HomeForm::startGame() {
    _isStarting = true;
    // Stops a second tap from scheduling the change of scene again while the start clip plays.
    _startPanel->setTouchEnabled(false);
    playSound(RES_SOUND_ID_START);
    _startButton->play("start", Loop::No);
    // The form stays for one more second, which leaves time for the start clip and its sound.
    delayExecute(this, kStartDelay, [] { stage().replaceScene(GameScene::scene()); });
}
