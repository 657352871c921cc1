#pragma once

#include <filesystem>

// What the system knows of its user. A folder that it can't name is the working one.

namespace desktop {

bool systemSpeaksChinese();

/// Where the executable lies.
std::filesystem::path programFolder();
/// Where this user's progress belongs.
std::filesystem::path userDataFolder();
/// The user's Pictures folder, under whatever name their desktop gave it. It may not exist yet.
std::filesystem::path picturesFolder();

} // namespace desktop
