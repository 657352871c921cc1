#pragma once

#include "core/LateLibrary.h"

#include <SDL_mixer.h>

namespace engine {

/// SDL2_mixer's functions. With its codecs it is two dozen libraries, so it is opened at the first sound, and stays.
class MixerLibrary : public LateLibrary {
public:
    MixerLibrary() : LateLibrary("libSDL2_mixer-2.0.so.0") {}

    LATE_FUNCTION(Mix_, OpenAudio);
    LATE_FUNCTION(Mix_, AllocateChannels);
    LATE_FUNCTION(Mix_, CloseAudio);
    LATE_FUNCTION(Mix_, Quit);

    LATE_FUNCTION(Mix_, LoadMUS);
    LATE_FUNCTION(Mix_, FreeMusic);
    LATE_FUNCTION(Mix_, PlayMusic);
    LATE_FUNCTION(Mix_, PlayingMusic);
    LATE_FUNCTION(Mix_, PauseMusic);
    LATE_FUNCTION(Mix_, ResumeMusic);
    LATE_FUNCTION(Mix_, HaltMusic);
    LATE_FUNCTION(Mix_, VolumeMusic);

    LATE_FUNCTION(Mix_, LoadWAV);
    LATE_FUNCTION(Mix_, FreeChunk);
    LATE_FUNCTION(Mix_, PlayChannel);
    LATE_FUNCTION(Mix_, Pause);
    LATE_FUNCTION(Mix_, Resume);
    LATE_FUNCTION(Mix_, HaltChannel);
    LATE_FUNCTION(Mix_, Volume);
};

inline const MixerLibrary& mixer() {
    return lateLibrary<MixerLibrary>();
}

} // namespace engine
