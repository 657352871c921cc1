/*
 * Checks how table files become records, with small tables provided in place of the shipped ones.
 * A table must be provided before launch, since the launch reads the files and fills the lists
 * that the singletons then hand out. The tests cover odd or damaged input, the splitting of packed
 * strings, the choice of language and the order of lookups. The last ones follow what the tables
 * lead to: routes on their markers, animations, and picture sheets that are counted by the screens
 * using them.
 */
#include "FoundationTest.h"

#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "Entity/PathList.h"
#include "Entity/ResourceManager.h"
#include "Entity/RoleActionList.h"
#include "Entity/RoleList.h"
#include "services/GTools.h"

using namespace engine;
using namespace testing;

namespace {

struct Tables : FoundationTest {
    // Only replaces the file. Records that are already loaded stay as they are until the next
    // launch.
    void table(const std::string& name, const std::string& json) { device.provide("config/" + name + ".json", json); }
    static ItemList& catalogue() { return *ItemList::getInstance(); }
};

TEST_F(Tables, MembersThatAreMissingOrOfAnotherTypeReadAsNothing) {
    // Of two members with the same name the first wins, so the first ID is 1. "null" reads as
    // empty, but "NULL" is kept as it is. 4294967297 is 2^32 + 1, so simply cutting it to 32 bits
    // would give 1 instead of nothing.
    table("Module", R"([
        {"ID": 1, "ID": 9, "Name": "Toys", "IsPrepareEnable": 2, "IsUnlock": -1, "WindowID": "{6,44}",
         "Icon": "null", "Preview": "NULL", "pathid": 4},
        {"ID": 2, "Name": 7, "IsPrepareEnable": true, "PathID": 2.0, "Step1SoundID": "3", "WindowID": 44,
         "Step2SoundID": 4294967297, "PrepareSoundID": 0.00000000000001e-2147483639},
        "no object"])");
    launch();
    const auto modules = catalogue().getModules();
    // The bare string still takes up a row, one with every member at its default.
    ASSERT_EQ(modules.size(), 3u);
    const std::vector<int> none;
    EXPECT_THAT(*modules[0], FieldsAre(1, "Toys", "", false, 0, ElementsAre(6, 44), true, _, "", "NULL", _, 0, 0, 0));
    EXPECT_THAT(*modules[1], FieldsAre(2, "", "", false, 0, none, false, _, "", "", _, 0, 0, 0));
    EXPECT_EQ(modules[2]->ID, 0);
    // The list "{6,44}" holds the screen. The second module gives 44 as a bare number, which reads
    // as an empty list and can never match.
    EXPECT_EQ(catalogue().getModuleByWindowID(44), modules[0]);
    EXPECT_EQ(catalogue().getModuleByWindowID(45), nullptr);
}

TEST_F(Tables, CompoundMembersAreTakenApart) {
    table("Model", R"([{"ID": 1, "Path": "imgs/doll/", "Pics": "{a,b}", "Colors": "255_0_0,10_20,,300_0_0,",
                        "EyesPos": "{100_-50,140}"}])");
    table("Item", R"([{"ID": 1, "StandScale": 80}])");
    table("Role", R"([{"ID": 1, "Size": "{120,300}", "ClothPos": "{4.5,-6}"}])");
    launch();
    const Model* model = catalogue().getModelById(1);
    ASSERT_NE(model, nullptr);
    // The folder goes in front of each name and ".png" behind it.
    EXPECT_THAT(model->Pics, ElementsAre("imgs/doll/a.png", "imgs/doll/b.png"));
    // A missing channel becomes 255, so 10_20 gives 10, 20, 255, and an empty entry becomes white.
    // 300 wraps round to 300 - 256 = 44, and the comma at the end adds no fifth colour.
    EXPECT_THAT(model->Colors, ElementsAre(Color{255, 0, 0}, Color{10, 20, 255}, kWhite, Color{44, 0, 0}));
    // A point without a second number gets a y of 0.
    EXPECT_THAT(model->EyesPos, ElementsAre(Vec2{100, -50}, Vec2{140, 0}));
    // The table holds the scale in percent: 80 becomes 0.8.
    EXPECT_FLOAT_EQ(catalogue().getItemByID(1)->StandScale, 0.8f);
    EXPECT_EQ(RoleList::getInstance()->getRoleByID(1)->Size, (Size{120, 300}));
    EXPECT_EQ(RoleList::getInstance()->getRoleByID(1)->ClothPos, (Vec2{4.5f, -6}));
}

TEST_F(Tables, ChineseHasNoFallbackAndOnlyMessagesFollowALaterChange) {
    table("Images", R"([{"ID": 1, "Path": "a.png", "Path_CN": "a_cn.png"}, {"ID": 2, "Path": "b.png"}])");
    table("Message", R"([{"ID": 1, "Name_EN": "Hello", "Name_CN": "你好"}])");
    device.options().language = Language::Chinese;
    launch();
    // The second image has no Chinese path, and its English one is not used in its place.
    EXPECT_EQ(catalogue().getImageById(2)->Path, "");
    EXPECT_EQ(MessageList::getInstance()->textOf(1), "你好");
    EXPECT_EQ(GTools::localized("imgs/a.png"), "imgs/a_cn.png");

    // Changed without a launch. Images chose their path on loading and keep the Chinese one, while
    // messages choose each time they are asked.
    setLanguage(Language::English);
    EXPECT_EQ(catalogue().getImageById(1)->Path, "a_cn.png");
    EXPECT_EQ(MessageList::getInstance()->textOf(1), "Hello");
    EXPECT_EQ(MessageList::getInstance()->textOf(2), "");
    EXPECT_EQ(GTools::localized("imgs/a.png"), "imgs/a.png");
}

TEST_F(Tables, LookUpsGiveTheFirstMatchAndListsTheirPromisedOrder) {
    table("Decoration", R"([{"ID": 7, "Type": 1, "Key": "a"}, {"ID": 7, "Type": 2}, {"ID": 3, "Type": 1}])");
    table("Avatar", R"([{"ClassID": 1, "Index": 2}, {"ClassID": 0, "Index": 0}, {"ClassID": 1, "Index": 1}])");
    table("PotPath", R"([{"ID": 1, "Index": 2}, {"ID": 1, "Index": 1}])");
    table("RoleAction", R"([{"ID": 1, "ActionID": 2}, {"ID": 2, "ActionID": 1}, {"ID": 2, "ActionID": 2,
                             "ActionName": "sorry"}, {"ID": 2, "ActionID": 2}])");
    launch();
    // Two rows have ID 7, and the first of them, with the key "a", is the one found. Keys are
    // compared with regard to case.
    EXPECT_EQ(catalogue().getDecorationById(7), catalogue().getDecorationByKey("a"));
    EXPECT_EQ(catalogue().getDecorationByKey("A"), nullptr);
    // The index counts from 1 and only among rows of that type. The row of type 2 in between is
    // skipped, so index 2 is the record with ID 3, and 0 or 3 find nothing.
    EXPECT_EQ(catalogue().getDecorationByTypeAndIndex(1, 2)->ID, 3);
    for (const int index : {-1, 0, 3})
        EXPECT_EQ(catalogue().getDecorationByTypeAndIndex(1, index), nullptr) << index;
    // Avatars of a class are sorted by Index, whereas the pot paths on the next line stay in the
    // order of the file.
    EXPECT_THAT(catalogue().getAvatarClass(1), ElementsAre(Field(&Avatar::Index, 1), Field(&Avatar::Index, 2)));
    EXPECT_THAT(catalogue().getPotPathListByID(1), ElementsAre(Field(&PotPath::Index, 2), Field(&PotPath::Index, 1)));
    EXPECT_EQ(RoleActionList::getInstance()->getRoleActionByID(2, 2)->ActionName, "sorry");
}

TEST_F(Tables, AFileThatHoldsNoTableGivesAnEmptyOne) {
    // A million levels of nesting would exhaust the stack of a reader that calls itself for each
    // level. The last file below is well-formed JSON apart from its depth.
    const std::string deep(1'000'000, '[');
    const std::string files[] = {"",
                                 "42",
                                 R"({"ID": 1})",
                                 R"([{"ID": 1},])",
                                 R"([{"ID": 1}, {"ID)",
                                 "\xff\xfe[",
                                 deep,
                                 R"({"a":)" + deep + std::string(deep.size(), ']') + "}"};
    for (const std::string& file : files) {
        table("Toy", file);
        launch();
        EXPECT_THAT(catalogue().getToyList(), IsEmpty()) << file.substr(0, 20);
    }
    // Whatever the damage, the message is the same and names the file.
    EXPECT_THAT(device.takeErrors(), AllOf(Not(IsEmpty()), Each("config/Toy.json is damaged")));
}

TEST_F(Tables, ADocumentIsKeptUntilItIsPurgedAndAFailureIsNot) {
    launch();
    JsonReader& reader = *JsonReader::getInstance();
    // Opens the document anew on each call, so the number shows whether the reader used its kept
    // copy or the file.
    const auto rows = [&] { return Row::allOf(reader.open("config/Extra.json")).size(); };
    EXPECT_EQ(reader.open("config/Extra.json"), nullptr);
    EXPECT_THAT(device.takeErrors(), ElementsAre("config/Extra.json is missing"));
    // Nothing was kept from the failed attempt, so there is nothing to purge, and the file is
    // found once it is provided.
    EXPECT_FALSE(reader.purge("config/Extra.json"));
    table("Extra", "[1]");
    EXPECT_EQ(rows(), 1u);
    table("Extra", "[1, 2]");
    // The file now has two rows, but the kept document still answers with one until it is purged.
    EXPECT_EQ(rows(), 1u);
    EXPECT_TRUE(reader.purge("config/Extra.json"));
    EXPECT_EQ(rows(), 2u);
}

TEST_F(Tables, RoutesAreSortedAndStandOnTheirMarkers) {
    device.provide("ui/UI_Hall_Path.csb", R"({"children": [{"name": "Panel_Path", "at": [500, 500], "children": [
        {"name": "Dot_30", "at": [10, 20]}, {"name": "Dot_31", "at": [30, 40]}]}]})");
    table("Path", R"([{"PathID": 1, "Index": 2, "Dot": "Dot_31"}, {"PathID": 2},
                      {"PathID": 1, "Index": 1, "Dot": "Dot_30", "Delay": 15}])");
    launch();
    const auto route = PathList::getInstance()->getPathListByID(1);
    ASSERT_EQ(route.size(), 2u);
    // The row with Index 1 comes first although it stands last in the file. Its position is the
    // marker's own, without the 500, 500 of the panel around it.
    EXPECT_EQ(route[0]->position, (Vec2{10, 20}));
    // Delays are written in tenths of a second, so 15 becomes 1.5.
    EXPECT_FLOAT_EQ(route[0]->Delay, 1.5f);
    // Dot_31 is in the layout, but markers end at 30, so the step stays at the origin.
    EXPECT_EQ(route[1]->position, Vec2{});
}

TEST_F(Tables, AnimationsPlayWhenAskedAndAMissingArmatureSaysWhereItWasMissed) {
    table("Ani", R"([{"ID": 1, "FilePath": "ui/Node_GuideTap.csb", "AniName": "guide"},
                     {"ID": 2, "FilePath": "ui/Node_GuideTap.csb"}, {"ID": 3, "FilePath": "gone.json"}])");
    launch();
    AniList& animations = *AniList::getInstance();
    EXPECT_TRUE(animations.getActionTimeByID(1, true, true)->isPlaying());
    EXPECT_FALSE(animations.getActionTimeByID(1, false, true)->isPlaying());
    // Without an animation name nothing plays, even when asked to. An id without a row gives null
    // and, as checked below, no error.
    EXPECT_FALSE(animations.getActionTimeByID(2, true, true)->isPlaying());
    EXPECT_EQ(animations.getActionTimeByID(4, true, true), nullptr);
    EXPECT_EQ(animations.getAnimationByID(4), nullptr);
    EXPECT_EQ(animations.getAnimationArmature(4), nullptr);
    EXPECT_THAT(device.takeErrors(), IsEmpty());

    // Here the row exists and its file does not. That is reported together with the function in
    // which it was noticed.
    EXPECT_EQ(animations.getAnimationArmature(3), nullptr);
    EXPECT_THAT(device.takeErrors(), Contains(HasSubstr("AniList.cpp function:getAnimationArmature line:")));
}

TEST_F(Tables, ASheetComesWithItsSceneAndGoesWithItsLastScreenAndItsTextureAMomentLater) {
    table("Gather", R"([{"File": "null", "Scene": 5}, {"File": "hall", "Scene": 5}])");
    launch();
    // Reads the sheet only to learn the name of one of its frames. This does not register the
    // frame, as the check after the home scene shows.
    const std::string frame = pictures().loadFrames("hall.plist").begin()->first;
    ResourceManager& resources = *ResourceManager::getInstance();
    resources.loadResourceByScene(RESOURCE_SCENE_HOME);
    EXPECT_EQ(pictures().findFrame(frame), nullptr);

    // Two screens of the scene, the second of which comes before the first has gone.
    resources.loadResourceByScene(RESOURCE_SCENE_TOY);
    resources.loadResourceByScene(RESOURCE_SCENE_TOY);
    ASSERT_NE(pictures().findFrame(frame), nullptr);
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr page = pictures().findFrame(frame)->texture;

    resources.removeResourceByScene(RESOURCE_SCENE_TOY, true);
    EXPECT_NE(pictures().findFrame(frame), nullptr);
    resources.removeResourceByScene(RESOURCE_SCENE_TOY, true);
    EXPECT_EQ(pictures().findFrame(frame), nullptr);
    // The frame goes at once with the last user, but the texture is let go only a moment later, so
    // it outlives the removal itself.
    EXPECT_FALSE(page.expired());
    device.wait(0.1f);
    EXPECT_TRUE(page.expired());
}

} // namespace
