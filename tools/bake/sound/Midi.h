#pragma once

#include <string_view>

namespace bake {

/// The seconds from the first bar line to the last of a MIDI file that abc2midi wrote, closing rests included.
double scoreLength(std::string_view midi);

} // namespace bake
