/*
 * Loads small layouts, skeletons, sheets and particle files, mostly written out here as JSON, and
 * checks what the engine makes of them. A test provides files under the names that the loaders
 * will ask for, builds nodes, moves time on with device.wait or device.step, and compares
 * positions, pixels and the events heard. Errors gather until takeErrors, so ElementsAre there
 * also proves that nothing else was reported. The sound test at the end does without the fixture
 * and watches errors by itself.
 */
#include "engine/EngineTest.h"

#include "audio/MixerSpeaker.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Content = EngineTest;

namespace {

// Two widgets are called Icon: the nested one has tag 1, the root's direct child tag 2. The slide
// clip also has a track for Absent, a name that no widget bears, which playing must put up with.
constexpr const char* kLayout = R"({"children": [
    {"type": "panel", "name": "Row", "at": [100, 0], "pin": [1, 0], "size": [50, 50], "touch": true, "children": [
        {"type": "image", "name": "Icon", "tag": 1, "picture": "icon.png", "at": [10, 20]}]},
    {"type": "button", "name": "Icon", "tag": 2, "picture": "icon.png", "size": [80, 40]}],
  "clips": {
    "slide": {"length": 1, "events": [[0.5, "half"]], "tracks": {
        "Icon": {"x": [[0, 0, "linear"], [1, 100, "linear"]]}, "Absent": {"y": [[0, 5, "linear"]]}}},
    "hide": {"length": 0.1, "tracks": {"Icon": {"visible": [[0, false, "step"]]}}}}})";

// The hand is written before its parent, the arm, so bones can't simply be built in the order of
// the file.
constexpr const char* kRig = R"({"name": "Figure", "atlas": "rig.atlas",
  "bones": {"hand": {"parent": "arm", "at": [50, 0], "picture": "red"}, "arm": {}},
  "skins": {"cold": {"red": "blue"}},
  "clips": {
    "rest": {"length": 0.5, "loop": true},
    "swing": {"length": 1, "events": [[0.5, "whoosh"]],
              "tracks": {"arm": {"rotation": [[0, 0, "linear"], [1, 90, "linear"]]}}}}})";

constexpr const char* kAtlas =
    R"({"page": "page.png", "frames": {"red": {"rect": [0, 0, 32, 32]}, "blue": {"rect": [32, 0, 32, 32]}}})";

} // namespace

TEST_F(Content, ALayoutIsSearchedDepthFirstClonedDeepAndAnswersWithStandIns) {
    providePicture("icon.png", kRed, kRed);
    device.provide("layout.csb", kLayout);
    // Row's pin of 1 in x adds the width gained over the window's 960 points: 100 + (1000 - 960) =
    // 140.
    view().setDesignSize({1000, 640});
    Panel* root = loadLayout("layout.csb");
    EXPECT_THAT(root->find("Row")->position(), IsAt(140, 0));
    EXPECT_EQ(root->find("Icon")->tag(), 1);
    EXPECT_EQ(root->find("Icon")->size(), (Size{32, 32}));

    auto* button = static_cast<Image*>(root->childByTag(2));
    button->setUsesPictureSize(true);
    EXPECT_EQ(button->size(), (Size{32, 32}));
    button->setUsesPictureSize(false);
    EXPECT_EQ(button->size(), (Size{80, 40}));

    Panel* twin = clone(root->find<Panel>("Row"));
    EXPECT_TRUE(twin->isTouchEnabled());
    EXPECT_NE(twin->find("Icon"), root->find("Icon"));
    EXPECT_EQ(twin->find<Image>("Icon")->pictureName(), "icon.png");

    root->find<Text>("Row")->setText("not a text");
    root->find<Widget>("Absent")->find<Image>("Below")->setVisible(false);
    EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("Row"), HasSubstr("Absent")));
}

TEST_F(Content, ATimelineMovesNodesByNameReplaysAndReplacesItsLike) {
    providePicture("icon.png", kRed, kRed);
    device.provide("layout.csb", kLayout);
    Panel* root = loadLayout("layout.csb");
    scene()->addChild(root);
    root->runAction(make<Timeline>("layout.csb"));
    auto* timeline = make<Timeline>("layout.csb");
    root->runAction(timeline);
    std::vector<std::string> heard;
    timeline->setEventHandler([&](const std::string& event) { heard.push_back(event); });
    timeline->setEndHandler([&] { heard.emplace_back("end"); });

    timeline->play("slide", Loop::No);
    // The keys are offsets from the layout's position: halfway, x is 10 + 50 = 60.
    device.wait(0.5f);
    EXPECT_THAT(root->find("Icon")->position(), IsAt(60, 20));
    EXPECT_EQ(Action::liveCount(), 1);
    device.wait(2);
    EXPECT_THAT(heard, ElementsAre("half", "end"));

    // The key at time 0 takes effect within play, without a step. Hide has no track for x, so the
    // 100 points that slide had added are taken back.
    timeline->play("hide", Loop::No);
    EXPECT_FALSE(root->find("Icon")->isVisible());
    EXPECT_THAT(root->find("Icon")->position(), IsAt(10, 20));
}

// Both events and the end of the first clip fall on 0.5 seconds. The handler starts the second
// clip at "switch", so "stale" and the first clip's end must be dropped. The one "end" heard is
// the second clip's.
TEST_F(Content, AClipThatAHandlerHasReplacedReportsNothingMore) {
    device.provide("layout.csb", R"({"clips": {"first": {"length": 0.5, "events": [[0.5, "switch"], [0.5, "stale"]]},
                                               "second": {"length": 1}}})");
    auto* timeline = make<Timeline>("layout.csb");
    add()->runAction(timeline);
    std::vector<std::string> heard;
    timeline->setEventHandler([&](const std::string& event) {
        heard.push_back(event);
        timeline->play("second", Loop::No);
    });
    timeline->setEndHandler([&] { heard.emplace_back("end"); });
    timeline->play("first", Loop::No);
    device.wait(2);
    EXPECT_THAT(heard, ElementsAre("switch", "end"));
}

TEST_F(Content, ASkeletonPlaysQueuedClipsOnItsBonesThroughCleanUp) {
    providePicture("page.png", kRed, kBlue);
    device.provide("rig.json", kRig);
    device.provide("rig.atlas", kAtlas);
    // The scale of 2 puts the hand 100 points from the arm, at (300, 200). The counted reference
    // keeps the figure alive while it has no parent.
    const RefPtr<Skeleton> figure = add<Skeleton>("rig.json", "rig.atlas", 2.0f);
    figure->setPosition({200, 200});
    std::vector<std::string> heard;
    const ClipHandlers handlers{.onEvent = [&](const std::string& event) { heard.push_back(event); },
                                .onComplete = [&] { heard.push_back(figure->clipName()); }};
    // Rest loops, but the queued clip takes over at the end of a round, so rest completes once.
    // onComplete runs while clipName still gives the finished clip.
    figure->play("rest", Loop::Yes, handlers);
    figure->queue("swing", Loop::No, handlers);
    EXPECT_THAT(device.colorAt({300, 200}), LooksLike(kRed));

    figure->removeFromParent();
    scene()->addChild(figure);
    figure->setSkin("cold");
    device.wait(3);
    EXPECT_THAT(heard, ElementsAre("rest", "whoosh", "swing"));
    // The arm keeps its last pose after swing: 90 degrees clockwise take the hand from the
    // figure's right to 100 points below it.
    EXPECT_THAT(device.colorAt({200, 100}), LooksLike(kBlue));

    EXPECT_EQ(make<Armature>("Figure"), nullptr);
    rigs().addArmatureFile("rig.json");
    auto* armature = add<Armature>("Figure");
    armature->playMovement(0);
    device.wait(2);
    EXPECT_TRUE(armature->isPlaying()) << "the movement says that it loops";
}

TEST_F(Content, ParticlesKeepToTheirBatchRemoveThemselvesAndLeaveRandAlone) {
    providePicture("dot.png", kRed, kRed);
    device.provide("burst.plist", R"({"emitters": [{"pictures": ["dot.png"], "burst": 30, "life": [0.5, 1]}]})");
    // Seeding again restarts the same sequence, so std::rand gives `first` once more unless the
    // particles have drawn from it.
    std::srand(1);
    const int first = std::rand();
    std::srand(1);

    auto* batch = add<ParticleBatch>(20);
    auto* burst = make<ParticleSystem>("burst.plist");
    burst->setPosition({100, 100});
    burst->setRemovesItself(true);
    batch->addChild(burst);
    device.step();
    EXPECT_EQ(burst->particleCount(), 20);
    EXPECT_THAT(device.colorAt({100, 100}), LooksLike(kRed));
    // No particle lives longer than 1 second. The burst may be gone after this, so only the batch
    // is asked.
    device.wait(1.1f);
    EXPECT_TRUE(batch->children().empty());
    EXPECT_EQ(std::rand(), first);
}

TEST_F(Content, AnUnusableFileIsOneErrorThatNamesIt) {
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {".png", [](const std::string& file) { add<Image>(file); }},
        {".csb", [](const std::string& file) { loadLayout(file)->find<Button>("Btn_Any"); }},
        {".plist", [](const std::string& file) { add<ParticleSystem>(file); }},
        {"-sheet.plist", [](const std::string& file) { pictures().addSheet(file); }},
        {".json", [](const std::string& file) { add<Skeleton>(file)->play("any", Loop::Yes); }},
        {".ttf", [](const std::string& file) { add<Text>("Hello", TextStyle{.font = file}); }}};
    // The cut file is the first 60 characters of the rig. The deep one would exhaust the stack of
    // a parser that calls itself for each bracket without a limit.
    const std::pair<std::string, std::optional<std::string>> faults[] = {
        {"missing", std::nullopt}, {"empty", ""}, {"cut", std::string(kRig, 60)}, {"deep", std::string(200'000, '[')}};
    for (const auto& [ending, use] : kinds) {
        for (const auto& [fault, content] : faults) {
            const std::string file = fault + ending;
            if (content)
                device.provide(file, *content);
            // The second use must not repeat the error, nor may the step and the capture, which
            // also meet the nodes left by earlier rounds.
            use(file);
            use(file);
            device.step();
            device.capture();
            EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr(file)));
        }
    }
}

// The clip lasts 9 seconds, yet its completion must come within one step, or whoever waits for a
// skeleton that can't be played would be stuck.
TEST_F(Content, ASkeletonWithABoneCircleIsReportedAndStrandsNobody) {
    device.provide("circle.json", R"({"bones": {"a": {"parent": "a"}}, "clips": {"go": {"length": 9}}})");
    bool completed = false;
    add<Skeleton>("circle.json")->play("go", Loop::No, {.onComplete = [&] { completed = true; }});
    device.step();
    device.capture();
    EXPECT_TRUE(completed);
    EXPECT_THAT(device.takeErrors(), ElementsAre(HasSubstr("circle.json")));
}

TEST(Sound, PlaysBakedFilesReportsDamagedOnesAndIsSilentWithoutADevice) {
    ErrorWatch errors;
    const TempFolder folder;
    folder.write("damaged.ogg", "OggS and no more");
    const Files files({folder.path(), HESTROW_BUILD_DIR "/res"}, folder.path());

    // SDL reads this variable when it opens the audio, so it must be set before the speaker is
    // made. The dummy driver plays without any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto speaker = openMixerSpeaker();
    EXPECT_NE(speaker->playEffect("sounds/button.ogg", false), 0);
    speaker->playMusic("sounds/coin.ogg", true);
    EXPECT_TRUE(speaker->isMusicPlaying());
    EXPECT_EQ(speaker->playEffect("damaged.ogg", false), 0);
    speaker->playMusic("damaged.ogg", true);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("damaged.ogg")));

    // Assigning alone would open the new speaker before closing the old one.
    speaker.reset();
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    speaker = openMixerSpeaker();
    speaker->playMusic("sounds/coin.ogg", true);
    speaker->setEffectsVolume(0.5f);
    speaker->stopAllEffects();
    EXPECT_EQ(speaker->playEffect("sounds/button.ogg", false), 0);
}
