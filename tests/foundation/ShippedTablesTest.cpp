// The game survives any table, but it can only be played to the end when the tables keep to the limits below.

#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/MessageList.h"
#include "Entity/PathList.h"
#include "Entity/ResourceManager.h"
#include "Entity/RoleActionList.h"
#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "FoundationTest.h"
#include "GUI/WindowId.h"
#include "GUI/hall/RoleArmature.h"
#include "services/Voices.h"

#include <fstream>
#include <numeric>
#include <regex>

using namespace engine;
using namespace testing;

namespace {

// Days are numbered from 1, so the plans checked are those of days 1 to 8.
constexpr int kDays = 8;
constexpr int kRoles = 5;
/// A day's customers are different children, and the fifth child is no customer.
constexpr int kMostCustomers = 4;
// Shared by three checks that must agree: the colours of each model, the rows of the colour
// picker, and the highest colour a customer may wish for.
constexpr int kColours = 8;
// The action a route may not end on, because the figure would go on walking on its last spot.
constexpr int kWalkAction = 1;

// An empty path fails before it is looked up, so a table cell left blank counts as a missing file.
MATCHER(IsBaked, "") {
    return !arg.empty() && files().locate(arg).has_value();
}

// Both ends are included: within(0, 4) accepts 0 and 4.
auto within(int low, int high) {
    return AllOf(Ge(low), Le(high));
}

// Gives 1 up to and including last, so oneTo(3) is 1, 2, 3. Compared with a column by EXPECT_EQ it
// fixes the count, the order and the absence of gaps all at once.
std::vector<int> oneTo(int last) {
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Copies one field out of every row and keeps the order of the rows, which lets a matcher speak
// about a whole column. The rows must not be null.
template <class Record, class Field>
std::vector<Field> column(const std::vector<Record*>& rows, Field Record::*field) {
    std::vector<Field> values;
    values.reserve(rows.size());
    for (const Record* row : rows)
        values.push_back(row->*field);
    return values;
}

// Looks for each value in the whole list and wants to find it once. A value held by two rows is
// reported twice, and an empty list passes.
template <class Value>
void expectDistinct(const std::vector<Value>& values) {
    for (const Value& value : values)
        EXPECT_THAT(values, Contains(value).Times(1));
}

/// The values of the enumeration in a header. X_FIRST and X_LAST stand for all between them too.
std::vector<int> idsDeclaredIn(const std::string& header) {
    // Only enumerators written as a name, a decimal number and a comma are seen. One without an
    // explicit value or without the trailing comma is skipped.
    const std::regex enumerator(R"((\w+) = (\d+),)");
    std::vector<int> ids;
    // The header is read from the source tree while the test runs, so an id added there is checked
    // without any change here.
    std::ifstream source(HESTROW_SOURCE_DIR "/Classes/" + header);
    std::smatch match;
    for (std::string line; std::getline(source, line);) {
        if (!std::regex_search(line, match, enumerator))
            continue;
        const int last = std::stoi(match[2]);
        // A line ending in _LAST continues from the id read just before it, so its _FIRST has to
        // come directly above. With A_FIRST = 10 and A_LAST = 13 the list gets 10 from the first
        // line and 11, 12, 13 from the second.
        for (int id = match.str(1).ends_with("_LAST") ? ids.back() + 1 : last; id <= last; ++id)
            ids.push_back(id);
    }
    // A header that was moved or cannot be opened yields no ids, and the callers' loops over them
    // would then pass without checking anything.
    EXPECT_THAT(ids, Not(IsEmpty())) << header;
    return ids;
}

/// A picker's list begins with something free, about half of it is free, and the rest has a price.
template <class Record>
void expectFairLocks(const std::vector<Record*>& list) {
    // Stops this helper before front() is called on an empty list. The calling test goes on.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->IsLock, UNLOCK_FREE);
    const auto free = std::ranges::count(list, UNLOCK_FREE, &Record::IsLock);
    // The first item is left out of the count because it has to be free anyway. For six items the
    // rest is 5, so free - 1 must lie within 2.5 plus or minus 1, which allows three or four free
    // items. For eight items it allows four or five.
    EXPECT_NEAR(free - 1, (list.size() - 1) / 2.0, 1);
    for (const Record* item : list) {
        EXPECT_THAT(item->IsLock, within(UNLOCK_FREE, UNLOCK_BY_COIN)) << item->Key;
        EXPECT_TRUE(item->IsLock == UNLOCK_FREE || item->Coin > 0) << item->Key;
    }
}

// Launches the game with its shipped tables before each test and offers short ways into the
// singletons that hold them. The tests then read the rows as the game itself sees them, after
// parsing.
class ShippedTables : public FoundationTest {
protected:
    void SetUp() override { launch(); }

    static ItemList& catalogue() { return *ItemList::getInstance(); }
    static ConfigDataCenter& config() { return *ConfigDataCenter::getInstance(); }
    static std::vector<Decoration*> decorations(int type) { return catalogue().getDecorationByType(type); }
    // This and hasSound are static so that they can be handed to Truly as plain functions.
    static bool hasAni(int id) { return AniList::getInstance()->getAniByID(id) != nullptr; }
    static bool hasSound(int id) { return SoundList::getInstance()->getSoundByID(id) != nullptr; }
    // A screen without a module is reported here and gives 0 instead of a null dereference, so the
    // caller can go on and compare the id.
    static int moduleOf(WINDOW_ID screen) {
        const Module* module = catalogue().getModuleByWindowID(screen);
        EXPECT_TRUE(module) << "screen " << screen;
        return module ? module->ID : 0;
    }
};

TEST_F(ShippedTables, ModelsHaveAllThatTheWorkshopIndexes) {
    const auto models = catalogue().getModelList();
    EXPECT_EQ(column(models, &Model::ID), oneTo(6));
    expectFairLocks(models);
    for (const Model* model : models) {
        SCOPED_TRACE(model->Key);
        // At least 14 pictures are wanted and more are allowed. Each checks all of them, including
        // those past the fourteenth.
        EXPECT_THAT(model->Pics, AllOf(SizeIs(Ge(14)), Each(IsBaked())));
        EXPECT_EQ(model->Colors.size(), kColours);
        EXPECT_EQ(model->EyesPos.size(), 2);
        EXPECT_THAT(model->LinePotCount, Not(IsEmpty()));
        EXPECT_THAT(model->TailorPotCount, AllOf(SizeIs(4), Each(Gt(0))));
    }
    // Only the pot path with ID 1 is looked at. It needs seven steps or more, each with a
    // direction from 0 to 4.
    EXPECT_THAT(column(catalogue().getPotPathListByID(1), &PotPath::Director),
                AllOf(SizeIs(Ge(7)), Each(within(0, 4))));
}

TEST_F(ShippedTables, DecorationsFillEveryPicker) {
    // The number of rows is exact, while the number of pictures is the least each row must have.
    const struct {
        DECORATION_TYPE type;
        int rows;
        int pictures;
    } lists[] = {{DECORATION_TYPE_EYES, 6, 2},  {DECORATION_TYPE_MOUTH, 6, 2},   {DECORATION_TYPE_HAT, 6, 2},
                 {DECORATION_TYPE_CLOTH, 6, 2}, {DECORATION_TYPE_DECO, 6, 2},    {DECORATION_TYPE_TEXTURE, 8, 2},
                 {DECORATION_TYPE_SCENE, 6, 3}, {DECORATION_TYPE_PICTURE, 6, 3}, {DECORATION_TYPE_COLOR, kColours, 1}};
    for (const auto& [type, rows, pictures] : lists) {
        SCOPED_TRACE(fmt::format("type {}", static_cast<int>(type)));
        EXPECT_THAT(decorations(type), SizeIs(rows));
        EXPECT_THAT(column(decorations(type), &Decoration::Pics), Each(AllOf(SizeIs(Ge(pictures)), Each(IsBaked()))));
        expectFairLocks(decorations(type));
    }
    // Ids are compared over all types together, because a lookup by ID alone does not know the
    // type and would give the first match.
    expectDistinct(column(catalogue().getDecorationList(), &Decoration::ID));
    // The till prices the chosen scene as the backdrop of the same number.
    EXPECT_EQ(column(decorations(DECORATION_TYPE_SCENE), &Decoration::OutPut),
              column(decorations(DECORATION_TYPE_PICTURE), &Decoration::OutPut));
}

TEST_F(ShippedTables, ThreePlainDollsPayForSomethingOfEveryList) {
    // Takes the worst case, three dolls of the model that pays least. If that model paid 10,
    // something in every list would have to cost between 1 and 30.
    const int earnings = 3 * std::ranges::min(column(catalogue().getModelList(), &Model::OutPut));
    // The lower bound of 1 keeps free items from counting, so a real purchase has to be within
    // reach.
    const auto affordable = Contains(within(1, earnings));
    // Counts through the enumeration, so this covers every picker only while the types from eyes
    // to colour have consecutive numbers.
    for (int type = DECORATION_TYPE_EYES; type <= DECORATION_TYPE_COLOR; ++type)
        EXPECT_THAT(column(decorations(type), &Decoration::Coin), affordable) << "type " << type;
    EXPECT_THAT(column(catalogue().getAvatar(), &Avatar::Price), affordable);
}

TEST_F(ShippedTables, EveryDayCanReachItsQuota) {
    const auto modules = column(catalogue().getModules(), &Module::ID);
    for (const int day : oneTo(kDays)) {
        SCOPED_TRACE(fmt::format("day {}", day));
        const DailyTask* plan = catalogue().getDailyTaskByDay(day);
        ASSERT_TRUE(plan);
        // A list used in order needs an entry for every customer of the day, while one that is
        // drawn from can do with a single entry. Each entry is a number from 1 up to the count of
        // choices, so 0 is refused.
        const auto expectWishes = [plan](const std::vector<int>& list, bool inOrder, std::size_t choices) {
            EXPECT_THAT(list, AllOf(SizeIs(Ge(inOrder ? plan->CustomCount : 1)), Each(within(1, choices))));
        };
        EXPECT_THAT(plan->CustomCount, within(2, kMostCustomers));
        expectWishes(plan->RandDollModel, plan->IsModelControl, catalogue().getModelList().size());
        expectWishes(plan->RandDollColor, plan->IsColorControl, kColours);
        expectWishes(plan->RandTexture, plan->IsTextureControl, decorations(DECORATION_TYPE_TEXTURE).size());

        // Each customer needs a task, and each task must be the ID of an existing module. Spare
        // tasks beyond the number of customers are allowed.
        EXPECT_THAT(plan->CustomerTask, AllOf(SizeIs(Ge(plan->CustomCount)), Each(AnyOfArray(modules))));
        std::vector<int> places; // Two customers on one route would wait on the same spot.
        // All tasks of the day are compared, not just as many as there are customers. A PathID
        // below 1 counts as 1, so a module with 0 and one with 1 would collide. Unknown modules
        // are passed over here because the check above has already reported them.
        for (const int id : plan->CustomerTask) {
            if (const Module* module = catalogue().getModuleByID(id))
                places.push_back(std::max(module->PathID, 1));
        }
        expectDistinct(places);
    }
}

TEST_F(ShippedTables, TheFirstDaysIntroduceTheShopAndTheFirstNeedsNoCoins) {
    const int wardrobe = moduleOf(WINDOW_ID_ACTOR_AVATAR);
    const int toys = moduleOf(WINDOW_ID_TOY);
    const int showcase = moduleOf(WINDOW_ID_REWARD_SHOW);
    // One entry for each of the first four days: a single new screen on days 1 to 3, and on day 4
    // those three together with the match. The order within a day does not matter.
    const std::vector<int> preparations[] = {
        {wardrobe}, {toys}, {showcase}, {wardrobe, toys, showcase, moduleOf(WINDOW_ID_PREPARE_MATCH)}};
    for (const int day : oneTo(4)) {
        const DailyTask* plan = catalogue().getDailyTaskByDay(day);
        ASSERT_TRUE(plan);
        // An assertion, so a day with a wrong list ends the test before its modules are looked up.
        ASSERT_THAT(plan->PrepareTask, UnorderedElementsAreArray(preparations[day - 1])) << "day " << day;
        for (const int id : plan->PrepareTask)
            EXPECT_THAT(catalogue().getModuleByID(id), Field(&Module::IsPrepareEnable, true)) << "module " << id;
    }

    const DailyTask& first = *catalogue().getDailyTaskByDay(1);
    // Field on a pointer fails for null, so a wish that leads to no record is a failed check and
    // not a crash.
    const auto isFree = Field(&Decoration::IsLock, UNLOCK_FREE);
    // Models are found by ID, colours and textures by their place within their type. Everything
    // the first customers can ask for has to be free, since the player may not have earned any
    // coins yet.
    for (const int id : first.RandDollModel)
        EXPECT_THAT(catalogue().getModelById(id), Field(&Model::IsLock, UNLOCK_FREE));
    for (const int index : first.RandDollColor)
        EXPECT_THAT(catalogue().getDecorationByTypeAndIndex(DECORATION_TYPE_COLOR, index), isFree);
    for (const int index : first.RandTexture)
        EXPECT_THAT(catalogue().getDecorationByTypeAndIndex(DECORATION_TYPE_TEXTURE, index), isFree);
}

TEST_F(ShippedTables, EveryModuleHasARouteInAndARouteOut) {
    expectDistinct(column(catalogue().getModules(), &Module::ID));
    // The markers come from the hall's layout, so a route is checked against the places that
    // really exist there.
    Node* markers = loadLayout("ui/UI_Hall_Path.csb");
    for (const Module* module : catalogue().getModules()) {
        SCOPED_TRACE(module->Name);
        // A module may go without an icon or a preview, but a path that is given must lead to a
        // file.
        EXPECT_THAT(std::vector({module->Icon, module->Preview}), Each(AnyOf(IsEmpty(), IsBaked())));
        // Each PathID owns two routes, 2n - 1 and 2n. PathID 3 uses 5 and 6, and a PathID of 0 is
        // treated as 1 and uses 1 and 2.
        const int back = 2 * std::max(module->PathID, 1);
        for (const int route : {back - 1, back}) {
            const auto steps = PathList::getInstance()->getPathListByID(route);
            // Needed before steps.back(), which must not be called on an empty route.
            ASSERT_FALSE(steps.empty()) << "route " << route;
            EXPECT_NE(steps.back()->Action, kWalkAction) << "route " << route;
            expectDistinct(column(steps, &Path::Index));
            for (const Path* step : steps) {
                // The pattern must match the whole name and accepts Dot_0 to Dot_30. A higher
                // number fails here even if the layout has such a marker, and the next check
                // refuses a name in range that the layout lacks.
                EXPECT_THAT(step->Dot, MatchesRegex("Dot_([12]?[0-9]|30)"));
                EXPECT_TRUE(markers->search(step->Dot)) << step->Dot;
                // Only the sign may vary. Any other value would change the size of the figure as
                // well.
                EXPECT_THAT(step->ScaleX, AnyOf(1, -1));
            }
        }
    }
}

TEST_F(ShippedTables, EveryCharacterHasAClipForEveryAction) {
    for (const int id : oneTo(kRoles)) {
        SCOPED_TRACE(fmt::format("role {}", id));
        const Role* role = RoleList::getInstance()->getRoleByID(id);
        ASSERT_TRUE(role);
        EXPECT_THAT(role->Atals, IsBaked());
        EXPECT_FALSE(role->Size.isEmpty());
        const auto rig = rigs().load(role->Json);
        // Relies on the actions being numbered without gaps from standing to applauding. Every
        // role needs a row for each of them.
        for (int number = ROLE_ACTION_STAND; number <= ROLE_ACTION_APPLAUD; ++number) {
            const RoleAction* action = RoleActionList::getInstance()->getRoleActionByID(id, number);
            ASSERT_TRUE(action) << "action " << number;
            // Exactly one clip may carry the name: with none there is nothing to play, and with
            // two the name would be ambiguous.
            EXPECT_EQ(std::ranges::count(rig->clips, action->ActionName, &Clip::name), 1) << action->ActionName;
        }
    }
}

TEST_F(ShippedTables, TheWardrobeHasSixOfEachKindAndThreeOfThemFree) {
    // Five classes of six make 30 parts. The ids must be 1 to 30, but the rows may stand in any
    // order.
    EXPECT_THAT(column(catalogue().getAvatar(), &Avatar::AvatarID), UnorderedElementsAreArray(oneTo(30)));
    for (int kind = 0; kind < 5; ++kind) {
        // A lock of 0 means free. Three free parts are the least, so a class may have more.
        const auto locks = column(catalogue().getAvatarClass(kind), &Avatar::IsLock);
        EXPECT_THAT(locks, AllOf(SizeIs(6), Contains(0).Times(Ge(3)))) << "class " << kind;
    }
    for (const Avatar* part : catalogue().getAvatar()) {
        EXPECT_THAT(std::vector({part->UIIcon, part->AniIcon}), Each(IsBaked()));
        // Reads as a condition: a part that is locked must have a price.
        EXPECT_TRUE(part->IsLock == 0 || part->Price > 0) << part->Name;
    }
}

TEST_F(ShippedTables, RewardsRunWithoutGapsAndCanBeShownInBothLanguages) {
    for (const Language language : {Language::English, Language::Chinese}) {
        device.options().language = language;
        // Launched again for each language, because the tables pick their localised paths while
        // they load and keep them afterwards.
        launch();
        const auto rewards = catalogue().getRewards();
        // The numbers fit together: 28 rewards less the borders 1 to 5 and the titles 6 to 10
        // leave 18, nine for each shelf.
        EXPECT_EQ(column(rewards, &Rewards::ID), oneTo(28));
        EXPECT_THAT(catalogue().getRewardsByType(REWARD_TYPE_SHELF_1), SizeIs(9));
        EXPECT_THAT(catalogue().getRewardsByType(REWARD_TYPE_SHELF_2), SizeIs(9));
        EXPECT_EQ(column(catalogue().getRewardsByType(REWARD_TYPE_BORDER), &Rewards::ID), oneTo(5));
        EXPECT_THAT(column(catalogue().getRewardsByType(REWARD_TYPE_TITLE), &Rewards::ID), ElementsAre(6, 7, 8, 9, 10));
        EXPECT_THAT(column(rewards, &Rewards::GetType),
                    IsSupersetOf({REWARD_GET_FREE, REWARD_GET_MATCH, REWARD_GET_UNLOCK}));
        for (const Rewards* reward : rewards) {
            SCOPED_TRACE(reward->Key);
            // Depends on the order of the enumeration, in which both shelf types come before the
            // borders and titles.
            const bool isObject = reward->Type <= REWARD_TYPE_SHELF_2;
            // Objects may be free or won in a match but never unlocked for a price. This too leans
            // on the numeric order of the ways to get a reward.
            EXPECT_THAT(reward->GetType, within(REWARD_GET_FREE, isObject ? REWARD_GET_MATCH : REWARD_GET_UNLOCK));
            EXPECT_TRUE(reward->GetType != REWARD_GET_UNLOCK || reward->ClearCost > 0);
            // Objects give their file without the "ui/" folder, the other rewards give the full
            // path.
            EXPECT_THAT((isObject ? "ui/" : "") + reward->AniFileName, IsBaked());
            for (const int icon : {reward->Icon1, reward->Icon2})
                EXPECT_THAT(catalogue().getImageById(icon), Field(&Images::Path, IsBaked())) << "image " << icon;
        }
    }
}

TEST_F(ShippedTables, ToysComeInPairsOfEachRepair) {
    const auto toys = catalogue().getToyList();
    EXPECT_EQ(column(toys, &Toy::ID), oneTo(6));
    // Three kinds, each found exactly twice, account for all six toys.
    for (const int kind : {REPAIR_KIND_SEWING, REPAIR_KIND_CLEANING, REPAIR_KIND_CHIPS})
        EXPECT_THAT(column(toys, &Toy::Type), Contains(kind).Times(2));
    Node* panels = loadLayout("ui/Node_Toy_Repair.csb");
    for (const Toy* toy : toys) {
        SCOPED_TRACE(toy->Name);
        EXPECT_THAT(std::vector({toy->BigIcon, toy->DamageIcon}), Each(IsBaked()));
        // Only these two change their shadow when they break.
        if (toy->ID == 3 || toy->ID == 6) {
            EXPECT_THAT(std::vector({toy->NormalShadowIcon, toy->DamageShadowIcon}), Each(IsBaked()));
        }
        EXPECT_TRUE(panels->search(toy->Node_Name)) << toy->Node_Name;
        // These two lines are conditions written with "or": only a cleaning toy needs a mask, and
        // only a toy with chips needs three parts or more.
        EXPECT_TRUE(toy->Type != REPAIR_KIND_CLEANING || Value(toy->RepiareMask, IsBaked()));
        EXPECT_TRUE(toy->Type != REPAIR_KIND_CHIPS || toy->PartCount >= 3);
    }

    EXPECT_TRUE(catalogue().getItemByID(0)) << "the chips' item";
    // The test builds a table of its own from the item data, which lets it walk over every row
    // instead of asking for ids one at a time.
    Table<Item> items(config().item());
    for (const Item* item : items.all()) {
        SCOPED_TRACE(item->Name);
        EXPECT_GT(std::min(item->StandScale, item->TouchScale), 0);
        // An item with AniType 0 needs no animation, whatever its ArmatureID says. For the tip
        // below, an id of 0 or less means that there is none.
        EXPECT_TRUE(item->AniType == 0 || hasAni(item->ArmatureID));
        EXPECT_TRUE(item->TipsArmatureID <= 0 || hasAni(item->TipsArmatureID));
        // Trigger type 1 needs at least two sounds. An id of 0 or less is an empty place and is
        // accepted by the next check, but any other must have a row.
        EXPECT_TRUE(item->SoundTriggerType != 1 || item->SoundID.size() >= 2);
        EXPECT_THAT(item->SoundID, Each(AnyOf(Le(0), Truly(hasSound))));
    }
}

TEST_F(ShippedTables, NoTwoRecordsShareASavedFlag) {
    std::vector<std::string> keys;
    // All these keys go into one list since the saved flags share one store, so a toy with the key
    // of a hat is caught. Rewards appear twice because each has a second flag in New.
    for (const auto& more :
         {column(catalogue().getModelList(), &Model::Key), column(catalogue().getDecorationList(), &Decoration::Key),
          column(catalogue().getAvatar(), &Avatar::ItemKey), column(catalogue().getToyList(), &Toy::Key),
          column(catalogue().getRewards(), &Rewards::Key), column(catalogue().getRewards(), &Rewards::New)})
        keys.insert(keys.end(), more.begin(), more.end());
    // Two blank keys would be one flag, and a single blank one would pass the check for
    // duplicates.
    EXPECT_THAT(keys, Each(Not(IsEmpty())));
    expectDistinct(keys);
}

TEST_F(ShippedTables, AnimationsAndSheetsAreBaked) {
    // The guide's three pointers, and the toy cabinet's delivery.
    EXPECT_THAT(std::vector({1, 2, 4, 7}), Each(Truly(hasAni)));
    Table<Ani> animations(config().animation());
    expectDistinct(column(animations.all(), &Ani::ID));
    EXPECT_THAT(column(animations.all(), &Ani::FilePath), Each(IsBaked()));
    for (const Resource* sheet : ResourceManager::getInstance()->getAllResource()) {
        // The table names a sheet without its extension, so it is added before the lookup.
        EXPECT_THAT(sheet->File + ".plist", IsBaked());
        EXPECT_THAT(sheet->Scene, within(RESOURCE_SCENE_SHARED, RESOURCE_SCENE_WORKSHOP));
    }
}

TEST_F(ShippedTables, EveryMessageIsThereInBothLanguages) {
    for (const int id : idsDeclaredIn("Entity/Message.h")) {
        // The leading colons are needed: testing has a Message class too, and its names are
        // visible here.
        const ::Message* message = MessageList::getInstance()->getMessageByID(id);
        ASSERT_TRUE(message) << "message " << id;
        EXPECT_THAT(message->Name_EN, Not(IsEmpty())) << "message " << id;
        // A Chinese text equal to the English one is refused, as it is most likely an untranslated
        // copy.
        EXPECT_THAT(message->Name_CN, AllOf(Not(IsEmpty()), Ne(message->Name_EN))) << "message " << id;
    }
}

TEST_F(ShippedTables, EverySoundThatIsPlayedHasARowAndAFile) {
    using enum Voices::Occasion;
    // Starts from the ids in the header, so an id that was declared but never given a row is
    // found.
    EXPECT_THAT(idsDeclaredIn("services/SoundId.h"), Each(Truly(hasSound)));
    for (const int role : oneTo(kRoles)) {
        // Each accepts an empty list, so a role may have no line for an occasion. The lines it
        // does have need a row.
        for (const auto occasion : {Tapped, Wish, Refused, Served})
            EXPECT_THAT(Voices::linesOf(role, occasion), Each(Truly(hasSound)));
    }
    const auto sounds = SoundList::getInstance()->getAllSounds();
    expectDistinct(column(sounds, &Sound::SoundID));
    for (const Sound* sound : sounds)
        EXPECT_THAT(sound->soundFile(), IsBaked()) << "sound " << sound->SoundID;
}

} // namespace
