#pragma once

#include "Process.h"
#include "gfx/Bitmap.h"
#include "support/TempFolder.h"

#include <memory>

/// An X server of its own (Xvfb) with no window manager, and a hand on its mouse and keyboard (xdotool). Windows lie
/// over one another, the latest on top.
class VirtualDesktop {
public:
    /// Throws when the server does not start.
    VirtualDesktop();
    ~VirtualDesktop();

    /// Starts a program on this desktop, which has a home folder of its own and no sound card. Words such as
    /// NAME=value may come first.
    Process start(std::vector<std::string> command) const;
    /// Waits for a window with that title. What follows is about that window.
    bool findWindow(const std::string& title);
    /// Waits for the program's window, unless it ends first.
    bool findWindowOf(Process& program);

    /// Runs a chain of xdotool's commands, in which {0} stands for the window.
    void act(const std::string& commands) const;
    /// Empty unless the whole window is on the screen.
    engine::Bitmap screenshot() const;
    /// Asks the window to close, as the button in its title bar would.
    void closeWindow() const;

private:
    struct Connection;

    /// What xdotool prints; nothing when it fails.
    std::optional<std::string> xdotool(const std::string& commands) const;

    TempFolder _home;
    Process _server;
    std::string _display;
    std::unique_ptr<Connection> _connection;
    unsigned long _window = 0;
    mutable int _started = 0;
};
