#pragma once

#include "core/LateLibrary.h"

#include <SDL_ttf.h>

namespace engine {

/// SDL2_ttf's functions. With the libraries that shape and draw letters it is ten, which the loading screen does
/// without: so it is opened at the first text, and stays.
class FontLibrary : public LateLibrary {
public:
    FontLibrary() : LateLibrary("libSDL2_ttf-2.0.so.0") {}

    LATE_FUNCTION(TTF_, Init);
    LATE_FUNCTION(TTF_, Quit);
    LATE_FUNCTION(TTF_, OpenFont);
    LATE_FUNCTION(TTF_, CloseFont);

    LATE_FUNCTION(TTF_, SetFontHinting);
    LATE_FUNCTION(TTF_, SetFontOutline);
    LATE_FUNCTION(TTF_, SetFontSize);
    LATE_FUNCTION(TTF_, FontHeight);
    LATE_FUNCTION(TTF_, FontLineSkip);
    LATE_FUNCTION(TTF_, SizeUTF8);
    LATE_FUNCTION(TTF_, RenderUTF8_Blended);
};

inline const FontLibrary& fontLibrary() {
    return lateLibrary<FontLibrary>();
}

} // namespace engine
