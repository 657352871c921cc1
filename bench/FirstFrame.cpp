// Starts the game with the data folder that it is given, and prints a line when the first frame is shown.

#include "AppDelegate.h"
#include "app/App.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    const auto game = createApplication();
    engine::App app(*game, {.roots = {std::filesystem::path(argv[0]).parent_path()}, .dataFolder = argv[1]});
    if (!app.launch())
        return EXIT_FAILURE;
    app.draw();
    app.present();
    glFinish();
    std::cout << std::endl;
    std::_Exit(EXIT_SUCCESS);
}
