#pragma once

#include "core/Files.h"
#include "sound/Process.h"

#include <optional>

namespace bake {

/// A line of a source.
struct Line {
    Place place;
    std::string text;
};

/// One run of the synthesiser within a noise.
struct Layer {
    Place place;
    std::vector<double> starts;
    Command synth;
};

/// How to make one sound: from a score or from layers, and what is done to it then.
struct Recipe {
    Place place;
    std::vector<std::string> names;
    std::vector<Line> score;
    std::vector<Layer> layers;
    std::vector<Line> effects;
    double level = -6;
    bool loops = false;
    std::optional<double> loopLength; ///< none: that of the score or the layers
    std::string written;              ///< all its lines, to tell when it changes
};

/// The recipes of an `.abc` or a `.sox` file, but for the broken ones, which are reported.
std::vector<Recipe> readRecipes(const fs::path& path, Report& report);

} // namespace bake
