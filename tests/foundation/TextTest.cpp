/*
 * Checks how the text helpers treat malformed, empty, null and overflowing input, and which values
 * the random draws can give. Results are compared on the spot and there is no fixture, so nothing
 * has to be set up first. Several cases fix a fallback rather than an error: zero for a number
 * that cannot be read, an empty piece for an index out of range.
 */
#include "services/GTools.h"
#include "services/ZorvUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace engine;
using Texts = std::vector<std::string>;

TEST(Text, PointsSurviveBeingWrittenAndUnreadableNumbersStayZero) {
    EXPECT_EQ(ZorvUtils::pointToString({1, -2.5f}), "{1.000000,-2.500000}");

    // The opening brace decides: "7,8" gives the zero point although it holds numbers, while "{7}"
    // keeps its 7 and fills the missing half with 0. nan and 1e99, which is beyond a float, count
    // as 0 too.
    const std::pair<const char*, Vec2> cases[] = {{"{1.000000,-2.500000}", {1, -2.5f}},
                                                  {"{7}", {7, 0}},
                                                  {"7,8", {}},
                                                  {"", {}},
                                                  {nullptr, {}},
                                                  {"{nan,1e99}", {}}};
    for (const auto& [text, point] : cases)
        EXPECT_EQ(ZorvUtils::toPoint(text), point) << (text ? text : "null");
    EXPECT_EQ(ZorvUtils::toRect("{1,2,3,4}"), (Rect{1, 2, 3, 4}));
}

TEST(Text, BracedListsKeepEmptyItemsAndMayBeOfAnyLength) {
    // Here the closing brace may be missing. An item is read up to its first odd character, so
    // "-7x" is -7, and the 8 behind the brace is dropped.
    const std::pair<const char*, std::vector<int>> cases[] = {{"{4,5,6}", {4, 5, 6}},
                                                              {"{6,7", {6, 7}},
                                                              {"{1,,2,}", {1, 0, 2, 0}},
                                                              {"{ 6, -7x}8", {6, -7}},
                                                              {"{}", {}},
                                                              {"{", {}},
                                                              {"4,5", {}},
                                                              {"", {}},
                                                              {"{99999999999999999999}", {INT_MAX}}};
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(ZorvUtils::SplitStringToInt(text, ","), numbers) << text;

    EXPECT_EQ(ZorvUtils::SplitString("{a::b}", "::"), (Texts{"a", "b"}));
    // 5000 commas separate 5001 empty items.
    EXPECT_EQ(ZorvUtils::SplitString("{" + std::string(5000, ',') + "}", ",").size(), 5001u);
}

TEST(Text, SplittingEndsWhateverThePatternOrIndex) {
    // The two splitters differ at the end of the text: splitString drops the empty piece after a
    // last delimiter, split keeps it.
    EXPECT_EQ(GTools::splitString(",a,,b,", ','), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(GTools::splitString("", ','), Texts{});
    EXPECT_EQ(GTools::split("a--b--", "--"), (Texts{"a", "b", ""}));
    // An empty pattern is found at every position without moving on, so it must give back the
    // whole text instead of looping.
    EXPECT_EQ(GTools::split("a,b", ""), Texts{"a,b"});

    for (const auto& [index, piece] : {std::pair{-1, ""}, {1, "b"}, {2, ""}})
        EXPECT_EQ(GTools::getStrInPatternString("a,b", ",", index), piece);
}

TEST(Text, ClockTextsCarryOverAndNeverGoNegative) {
    const auto clock = [](float seconds) {
        return ZorvUtils::toStringForHourTime(seconds) + ZorvUtils::toStringForMinuteTime(seconds) +
               ZorvUtils::toStringForSecondTime(seconds);
    };
    EXPECT_EQ(clock(59.9f), "000059");
    // 360125 is 100 hours, 2 minutes and 5 seconds; hours simply grow to a third digit.
    EXPECT_EQ(clock(360125), "1000205");
    EXPECT_EQ(clock(-3725), "000000");
    // 3725 seconds are 1:02:05, and this format leaves the hour out.
    EXPECT_EQ(GTools::intToTime(3725), "2:05");
}

TEST(Chance, DrawsCoverTheirRangeAndNothingElse) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(GTools::random(5, 3));
    // The second argument is a count, not an upper end: three values from 5 on are 5, 6 and 7.
    EXPECT_EQ(drawn, (std::set{5, 6, 7}));
    EXPECT_EQ(GTools::random(5, 0), 5);
    EXPECT_EQ(GTools::random(5, -3), 5);

    const std::vector<int> list(20);
    const auto indexes = GTools::randomIndexFromList(list, 19);
    // The set drops duplicates, so 19 entries prove that no index was drawn twice. Asking for all
    // 20 gives an empty list.
    EXPECT_EQ(std::set(indexes.begin(), indexes.end()).size(), 19u);
    EXPECT_TRUE(GTools::randomIndexFromList(list, 20).empty());
    EXPECT_TRUE(GTools::randomIndexFromList({}, -1).empty());
}
