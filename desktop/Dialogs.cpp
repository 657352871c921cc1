#include "Dialogs.h"

#include "app/App.h"

#include <SDL.h>

#include <iostream>
#include <optional>

namespace desktop {
namespace {

enum Answer : int { kNo, kYes };

constexpr Uint32 kOnReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
constexpr Uint32 kOnEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

/// Background, text, button border, button and pointed-at button, from the game's palette.
constexpr SDL_MessageBoxColorScheme kColors{
    {{255, 246, 229}, {91, 58, 74}, {91, 58, 74}, {255, 212, 94}, {232, 82, 120}}};

/// The id of the button that was pressed; nothing when the box can't be shown.
std::optional<int> show(const std::string& text, const std::vector<SDL_MessageBoxButtonData>& buttons) {
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,       engine::app().window(), "Hestrow", text.c_str(),
                                 static_cast<int>(buttons.size()), buttons.data(),         &kColors};
    int pressed = kNo;
    return SDL_ShowMessageBox(&box, &pressed) == 0 ? std::optional(pressed) : std::nullopt;
}

} // namespace

void Dialogs::tell(const std::string& text, const std::string& ok) {
    if (!show(text, {{kOnReturn | kOnEscape, kYes, ok.c_str()}}))
        std::cout << text << std::endl;
}

bool Dialogs::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    return show(question, {{kOnEscape, kNo, no.c_str()}, {kOnReturn, kYes, yes.c_str()}}).value_or(kYes) == kYes;
}

} // namespace desktop
