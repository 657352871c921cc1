#include "AppDelegate.h"
#include "DesktopHost.h"
#include "Options.h"
#include "System.h"

#include <iostream>

using namespace desktop;
using namespace engine;

namespace {

void play(AppConfig config) {
    const std::filesystem::path root = programFolder();
    if (std::error_code ignored; !std::filesystem::is_directory(root / "res", ignored))
        throw StartError("Hestrow cannot find its pictures and sounds: there is no res folder in " + root.string());
    config.roots = {root};
    if (config.dataFolder.empty())
        config.dataFolder = userDataFolder();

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
