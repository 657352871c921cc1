#pragma once

#include "data/Schema.h"

#include <set>

namespace bake {

/// What clips may move and show.
struct Stage {
    std::string_view noun; ///< "node" or "bone"
    std::set<std::string> names;
    std::function<void(const Json&)> onPicture;
};

/// Checks `clips` and spells them out: every default is filled in, every track a sorted list of [time, value, easing].
Json spellOutClips(const Json& clips, const Stage& stage, Report& report);

} // namespace bake
