#pragma once

#include "services/SoundId.h"

#include <vector>

/// Who says what, and when. Where there are several ways to say a thing, one is drawn at random.
namespace Voices {

enum class Occasion { Tapped, Wish, Refused, Served };

/// What the customer of that Role ID may say; empty when they keep quiet.
std::vector<RES_SOUND_ID> linesOf(int roleId, Occasion occasion);
void play(int roleId, Occasion occasion);

/// The shopkeeper praises a job well done, answers a tap, or admires a new outfit.
void playPraise();
void playHello();
void playOutfit();

} // namespace Voices
