#pragma once

#include "app/App.h"

#include <iosfwd>
#include <variant>

namespace desktop {

/// The window, language and data folder that the command line asks for; the system's language unless it says
/// otherwise, and no data folder unless it names one. When there is nothing to run, because it asks for help or makes
/// no sense, that is said on `out` or `err` and the answer is the exit code.
std::variant<engine::AppConfig, int> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                                  std::ostream& err);

} // namespace desktop
