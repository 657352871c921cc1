#pragma once

#include <string>

namespace desktop {

/// The system's message boxes, over the game's window. Each waits for its answer. A test puts its own in their place.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Where no box can be shown, the text goes to the terminal.
    virtual void tell(const std::string& text, const std::string& ok);
    /// Where no box can be shown, the answer is yes.
    virtual bool confirm(const std::string& question, const std::string& yes, const std::string& no);
};

} // namespace desktop
