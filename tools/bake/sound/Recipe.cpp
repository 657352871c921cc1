/*
 * Reads sound recipes line by line from an .abc score or, for other extensions, a noise file.
 * Lines above the first recipe fill a template, and each recipe starts as a copy of it. The score
 * and noise readers share readSetting and throw on a fault; it is reported at its line and reading
 * goes on, so later faults show up too. Recipes with a faulty line of their own or without an
 * output are left out of the result.
 */
#include "sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr double kLongest = 600; ///< seconds

double numberIn(const Command& words, std::size_t index, double low, double high) {
    const std::string word = index < words.size() ? words[index] : "";
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // An index past the end reads as an empty word and fails to parse. The end test refuses
    // leftovers such as "3s", and the negated range test refuses NaN.
    if (error != std::errc() || *end != '\0' || !(value >= low && value <= high))
        throw std::runtime_error(fmt::format("expected a number from {} to {}, not \"{}\"", low, high, word));
    return value;
}

/// Reads what scores and noises have in common. False if `words` is something else.
bool readSetting(const Place& place, const Command& words, Recipe& recipe) {
    const Command rest(words.begin() + 1, words.end());
    if (words[0] == "output") {
        recipe.names = recipe.names + rest;
    } else if (words[0] == "level") {
        recipe.level = numberIn(rest, 0, -60, 0);
    } else if (words[0] == "loop") {
        recipe.loops = true;
        if (!rest.empty())
            recipe.loopLength = numberIn(rest, 0, 0.01, kLongest);
    } else if (words[0] == "effects") {
        recipe.effects.push_back({place, fmt::to_string(fmt::join(rest, " "))});
    } else {
        return false;
    }
    return true;
}

void readScoreLine(const Line& line, Recipe& recipe) {
    const std::string_view text = line.text;
    if (text.starts_with("%%") && !text.starts_with("%%MIDI")) {
        // A further % starts a comment: "%%level -6 % quiet" gives "level" and "-6". Without one,
        // the count is huge and substr stops at the end of the text.
        const Command setting = words(text.substr(2, text.find('%', 2) - 2));
        if (!setting.empty() && !readSetting(line.place, setting, recipe))
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", setting[0]));
    } else if (text.starts_with("X:")) {
        recipe.score.insert(recipe.score.begin(), line); // what the file's tunes share goes into each one's header
    } else if (!words(text).empty()) {
        recipe.score.push_back(line);
    }
}

void readNoiseLine(const Line& line, Recipe& recipe) {
    // The added space lets a # at the very start of a line count, and makes the position of " #"
    // that of the # in the unpadded line. A # inside a word stays.
    const Command all = words(line.text.substr(0, (' ' + line.text).find(" #")));
    if (all.empty() || readSetting(line.place, all, recipe))
        return;
    if (all[0] != "at")
        throw std::runtime_error(fmt::format("there is no setting \"{}\"", all[0]));

    const auto synth = std::ranges::find(all, "synth");
    // "at 0 1.5 synth 0.4" gives the times 0 and 1.5. Without "synth" the times run to the end of
    // the line, and the next test refuses it.
    const Command times(all.begin() + 1, synth);
    if (synth == all.end() || times.empty())
        throw std::runtime_error(R"(a layer is "at TIME... synth LENGTH ...")");
    Layer layer{line.place, {}, {synth, all.end()}};
    numberIn(layer.synth, 1, 0.001, kLongest); // without a length, sox would never stop
    for (std::size_t index = 0; index < times.size(); ++index)
        layer.starts.push_back(numberIn(times, index, 0, kLongest));
    recipe.layers.push_back(std::move(layer));
}

} // namespace

std::vector<Recipe> readRecipes(const fs::path& path, Report& report) {
    const bool isScore = path.extension() == ".abc";
    // The first stands for what is written above all recipes, from which each of them starts.
    std::vector<Recipe> recipes(1);
    std::set<Place> broken;
    std::istringstream text(readFile(path));
    for (Line line{{path.string(), 1}, {}}; std::getline(text, line.text); ++line.place.line) {
        if (line.text.starts_with(isScore ? "X:" : "output")) {
            recipes.push_back(recipes.front());
            recipes.back().place = line.place;
        }
        // Taken after push_back, which can move the recipes in memory.
        Recipe& recipe = recipes.back();
        if (!line.text.empty())
            recipe.written += line.text + '\n';
        if (!report.attempt(line.place, [&] { (isScore ? readScoreLine : readNoiseLine)(line, recipe); }))
            broken.insert(recipe.place);
    }

    // The template must go before the check below, or it would be reported for naming no output.
    recipes.erase(recipes.begin());
    std::erase_if(recipes, [&](const Recipe& recipe) {
        if (recipe.names.empty())
            report.error(recipe.place, "the sound names no output");
        return recipe.names.empty() || broken.contains(recipe.place);
    });
    return recipes;
}

} // namespace bake
