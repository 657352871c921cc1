#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

/// SDL2_mixer's functions. With its codecs it is two dozen libraries, and linking them would make the first frame a
/// tenth later. So it is loaded at the first sound, and stays.
class MixerLibrary {
public:
    /// Nothing may be called unless this is true.
    bool isWhole() const { return _isWhole; }

private:
    void* find(const char* name) {
        void* function = _handle ? SDL_LoadFunction(_handle, name) : nullptr;
        _isWhole = _isWhole && function;
        return function;
    }

    void* _handle = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    bool _isWhole = true;

public:
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name that is declared.
#define MIXER_FUNCTION(name) decltype(&Mix_##name) name = reinterpret_cast<decltype(&Mix_##name)>(find("Mix_" #name))
    MIXER_FUNCTION(OpenAudio);
    MIXER_FUNCTION(AllocateChannels);
    MIXER_FUNCTION(CloseAudio);
    MIXER_FUNCTION(Quit);

    MIXER_FUNCTION(LoadMUS);
    MIXER_FUNCTION(FreeMusic);
    MIXER_FUNCTION(PlayMusic);
    MIXER_FUNCTION(PlayingMusic);
    MIXER_FUNCTION(PauseMusic);
    MIXER_FUNCTION(ResumeMusic);
    MIXER_FUNCTION(HaltMusic);
    MIXER_FUNCTION(VolumeMusic);

    MIXER_FUNCTION(LoadWAV);
    MIXER_FUNCTION(FreeChunk);
    MIXER_FUNCTION(PlayChannel);
    MIXER_FUNCTION(Pause);
    MIXER_FUNCTION(Resume);
    MIXER_FUNCTION(HaltChannel);
    MIXER_FUNCTION(Volume);
#undef MIXER_FUNCTION
};

inline const MixerLibrary& mixer() {
    static const MixerLibrary library;
    return library;
}

} // namespace engine
