/*
 * Turns the command line into an exit code or a configuration, and with the latter runs either the
 * game or a notice that another copy holds the data folder. The folder has to be settled before it
 * can be locked, and the lock decides which application gets the configuration. A StartError on
 * the way ends the program with its message on stderr and a failure code.
 */
#include "AlreadyOpen.h"
#include "AppDelegate.h"
#include "DesktopHost.h"
#include "FolderLock.h"
#include "Options.h"
#include "System.h"

#include <iostream>

using namespace desktop;
using namespace engine;

namespace {

/// Leaves the store to the copy that has it.
void sayAlreadyOpen(AppConfig config) {
    config.opensStore = false;
    AlreadyOpen notice(createApplication());
    App app(notice, std::move(config));
    app.launch();
    app.run();
}

void play(AppConfig config) {
    const std::filesystem::path root = programFolder();
    if (std::error_code ignored; !std::filesystem::is_directory(root / "res", ignored))
        throw StartError("Hestrow cannot find its pictures and sounds: there is no res folder in " + root.string());
    config.roots = {root};
    if (config.dataFolder.empty())
        config.dataFolder = userDataFolder();

    // Declared before the game and the app, so it is destroyed after them and the folder stays
    // locked while they exist.
    const FolderLock lock(config.dataFolder);
    if (lock.isHeldElsewhere())
        return sayAlreadyOpen(std::move(config));
    const auto game = createApplication();
    App app(*game, std::move(config));
    DesktopHost host{PhotoAlbum(picturesFolder())};
    if (!app.launch())
        throw StartError("Hestrow could not start.");
    app.run();
}

} // namespace

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv, std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&options))
        return *exitCode;
    try {
        play(std::get<AppConfig>(std::move(options)));
    } catch (const StartError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
