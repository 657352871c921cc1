/*
 * Runs a private X server and drives the programs on it. Input and window searches go through
 * short-lived xdotool processes, while screenshots and close requests use one Xlib connection held
 * open for the desktop's lifetime. A find method must succeed first, because it stores the window
 * that act, screenshot and closeWindow work on.
 */
#include "VirtualDesktop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

// Last, because its macros have everyday names.
#include <X11/Xutil.h>

using namespace engine;

struct VirtualDesktop::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display;
};

VirtualDesktop::VirtualDesktop()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"},
              _home.path("Xvfb.log")) {
    // When it is ready, the server prints the number of the free display that it took, on a line of its own.
    const auto isReady = [this] {
        std::istringstream lines(_server.output());
        // Reaching the end of the text means that the line has no newline yet, so it is left for
        // the next poll. Otherwise the first digit of \"12\" could pass for display 1.
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                _display = ":" + line;
        }
        // A server that has ended will never print a number, so there is no point in waiting
        // longer.
        return !_display.empty() || _server.hasEnded();
    };
    eventually(isReady);
    // Given null, XOpenDisplay would take the DISPLAY of the environment and could land on the
    // user's own desktop.
    Display* display = _display.empty() ? nullptr : XOpenDisplay(_display.c_str());
    if (!display)
        throw std::runtime_error("Xvfb did not start: " + _server.output());
    _connection = std::make_unique<Connection>(Connection{{display, XCloseDisplay}});
    // A window may go at any moment, and by default asking about it then ends the process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// Defined here, where Connection is a complete type. Members go in reverse order, so the
// connection closes before the server's process object is destroyed.
VirtualDesktop::~VirtualDesktop() = default;

// The log takes its name from the command before env is put in front of it. Assignments that lead
// the command come after the ones added here, so env lets them win.
Process VirtualDesktop::start(std::vector<std::string> command) const {
    // A log of its own, as copies of one program may run side by side.
    const std::string log =
        _home.path(fmt::format("{}-{}.log", std::filesystem::path(command.front()).filename().string(), ++_started));
    // SDL unloads the display's libraries, and LeakSanitizer would take all that they held for lost.
    command.insert(command.begin(), {"env", "-u", "HESTROW_TRACE", "-u", "XDG_DATA_HOME", "-u", "XDG_CONFIG_HOME",
                                     "HOME=" + _home.path(), "DISPLAY=" + _display, "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    return {std::move(command), log};
}

// The words are split at white space and quotes mean nothing, so no single argument can contain a
// space.
std::optional<std::string> VirtualDesktop::xdotool(const std::string& commands) const {
    std::istringstream line("xdotool " + commands);
    Process tool = start({std::istream_iterator<std::string>(line), {}});
    return tool.exitCode() == 0 ? std::optional(tool.output()) : std::nullopt;
}

bool VirtualDesktop::findWindow(const std::string& title) {
    return eventually([&] {
        const auto found = xdotool("search --onlyvisible --name " + title);
        return found && std::istringstream(*found) >> _window;
    });
}

// The wait also succeeds when the program ends, so found is kept apart to tell the two outcomes
// from each other.
bool VirtualDesktop::findWindowOf(Process& program) {
    bool found = false;
    eventually([&] {
        const auto windows = xdotool(fmt::format("search --onlyvisible --pid {}", program.id()));
        found = windows && std::istringstream(*windows) >> _window;
        return found || program.hasEnded();
    });
    return found;
}

void VirtualDesktop::act(const std::string& commands) const {
    EXPECT_TRUE(xdotool(fmt::format(fmt::runtime(commands), _window))) << "xdotool could not " << commands;
}

Bitmap VirtualDesktop::screenshot() const {
    Display* display = _connection->display.get();
    XWindowAttributes window{};
    // XGetImage refuses a window that is partly off the screen. With the error handler set in the
    // constructor, that gives null here instead of ending the process.
    XImage* image = XGetWindowAttributes(display, _window, &window)
                        ? XGetImage(display, _window, 0, 0, window.width, window.height, AllPlanes, ZPixmap)
                        : nullptr;
    if (!image)
        return {};
    Bitmap shot(image->width, image->height);
    Color* pixel = shot.data();
    for (int row = 0; row < shot.height(); ++row) {
        for (int column = 0; column < shot.width(); ++column) {
            // At the server's depth of 24 bits, red is the highest byte: 0x336699 gives 0x33, 0x66
            // and 0x99.
            const auto byte = [rgb = XGetPixel(image, column, row)](int shift) { return std::uint8_t(rgb >> shift); };
            *pixel++ = {byte(16), byte(8), byte(0)};
        }
    }
    XDestroyImage(image);
    return shot;
}

void VirtualDesktop::closeWindow() const {
    Display* display = _connection->display.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = _window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, _window, False, NoEventMask, &event);
    // Sends what Xlib has buffered and waits until the server has handled it; otherwise the
    // request could stay in the buffer.
    XSync(display, False);
}
