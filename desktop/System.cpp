/*
 * Asks SDL, the environment and the desktop's settings file about the user's language and folders.
 * What SDL allocates is owned within a single call, so callers get plain values and have nothing
 * to free.
 */
#include "System.h"

#include <SDL.h>

#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// The path is copied out of SDL's string before `owned` frees it.
fs::path takeFolder(char* path) {
    const SdlOwned<char> owned(path, SDL_free);
    return path ? path : ".";
}

// A variable that is set but empty counts as unset.
fs::path folderIn(const char* variable, const fs::path& fallback) {
    const char* value = SDL_getenv(variable);
    return value && *value ? value : fallback;
}

} // namespace

bool systemSpeaksChinese() {
    const SdlOwned<SDL_Locale> favourite(SDL_GetPreferredLocales(), SDL_free);
    // Only the first locale in the user's order of preference decides.
    return favourite && favourite->language && std::string_view(favourite->language) == "zh";
}

fs::path programFolder() {
    return takeFolder(SDL_GetBasePath());
}

fs::path userDataFolder() {
    return takeFolder(SDL_GetPrefPath("", "hestrow"));
}

fs::path picturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
    constexpr std::string_view kBelowHome = "$HOME/";

    std::error_code ignored;
    const fs::path home = fs::absolute(folderIn("HOME", "."), ignored);
    std::ifstream settings(folderIn("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    // With a home of /home/u, the line XDG_PICTURES_DIR="$HOME/Bilder" gives /home/u/Bilder. Other
    // relative values are passed over, and a file that can't be opened yields no lines, which
    // leads to the fallback.
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting))
            continue;
        std::string folder;
        std::istringstream(line.substr(kSetting.size())) >> std::quoted(folder);
        if (folder.starts_with(kBelowHome))
            return home / folder.substr(kBelowHome.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return home / "Pictures";
}

} // namespace desktop
