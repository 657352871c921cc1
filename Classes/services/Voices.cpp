/*
 * Finds the sound ids for a role and an occasion in a table and plays one drawn at random. The
 * shopkeeper's lines skip the table and come from fixed ranges of ids. Lines are played without
 * being remembered, so switching sound back on does not repeat them.
 */
#include "services/Voices.h"

#include "services/GTools.h"
#include "services/SoundManage.h"

#include <algorithm>

namespace Voices {
namespace {

/// The sound ids `first` to `last`.
struct Lines {
    int roleId;
    Occasion occasion;
    int first;
    int last;
};

using enum Occasion;

// clang-format off
constexpr Lines kCustomerLines[] = {
                             {1, Refused, 1030, 1030}, {1, Served, 1031, 1031}, {1, Wish, 1032, 1033},
    {2, Tapped, 1043, 1044}, {2, Refused, 1048, 1048}, {2, Served, 1049, 1049}, {2, Wish, 1050, 1051},
    {3, Tapped, 1052, 1053}, {3, Refused, 1057, 1057}, {3, Served, 1058, 1058}, {3, Wish, 1059, 1060},
    {4, Tapped, 1034, 1035}, {4, Refused, 1039, 1039}, {4, Served, 1040, 1040}, {4, Wish, 1041, 1042},
};
// clang-format on

void playLine(int id) {
    SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(id));
}

void playOneOf(int first, int last) {
    // The second argument is a count, not an upper end: 1032 to 1033 gives 2, and 1030 to 1030
    // gives 1.
    playLine(GTools::random(first, last - first + 1));
}

} // namespace

std::vector<RES_SOUND_ID> linesOf(int roleId, Occasion occasion) {
    std::vector<RES_SOUND_ID> ids;
    for (const Lines& lines : kCustomerLines)
        if (lines.roleId == roleId && lines.occasion == occasion)
            for (int id = lines.first; id <= lines.last; ++id)
                ids.push_back(static_cast<RES_SOUND_ID>(id));
    return ids;
}

// Draws between the first and last id found, so the ids for one role and occasion must run without
// gaps. Role 1 has no row for `Tapped` and stays silent.
void play(int roleId, Occasion occasion) {
    if (const auto lines = linesOf(roleId, occasion); !lines.empty())
        playOneOf(lines.front(), lines.back());
}

void playPraise() {
    playOneOf(RES_SOUND_ID_VOICE_PRAISE_FIRST, RES_SOUND_ID_VOICE_PRAISE_LAST);
}

void playHello() {
    playOneOf(RES_SOUND_ID_VOICE_HELLO_FIRST, RES_SOUND_ID_VOICE_HELLO_LAST);
}

void playOutfit() {
    // Each line has 33 chances in 100, and the last has the odd one too.
    const int line = RES_SOUND_ID_VOICE_OUTFIT_FIRST + GTools::random(0, 100) / 33;
    // A draw of 99 gives 99 / 33 = 3, one past the offsets 0 to 2, so it is held to the last line.
    playLine(std::min<int>(line, RES_SOUND_ID_VOICE_OUTFIT_LAST));
}

} // namespace Voices
