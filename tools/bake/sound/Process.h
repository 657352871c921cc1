#pragma once

#include <string>
#include <vector>

namespace bake {

using Command = std::vector<std::string>;

inline Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

/// Runs a program, with no shell in between, and returns all that it printed. Throws if it fails.
std::string run(Command command);

} // namespace bake
