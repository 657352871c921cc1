/*
 * Finds the `.abc` and `.sox` files below a folder and queues a job for each recipe in them, which
 * renders it to an Ogg file with external programs. A score goes through abc2midi and fluidsynth,
 * layers through SoX and a mix in memory. The result then passes through the effects in turn, is
 * folded or trimmed, set to its level and encoded. Audio travels between the steps in raw files
 * that are overwritten, so each result is loaded before the next run.
 */
#include "sound/Sounds.h"

#include "sound/Midi.h"
#include "sound/Recipe.h"
#include "sound/Wave.h"

#include <sstream>

namespace bake {
namespace {

constexpr double kHeadroom = -18; ///< the level at which effects get a sound, so that they can't clip it
constexpr auto kRoomToRing = "3"; ///< seconds
constexpr auto kOggQuality = "3";

// -R seeds SoX's random numbers alike in each run, so an unchanged recipe gives the same noise.
Command sox() {
    return {"sox", "-R", "-V1"};
}

// The files have no header, so SoX must be told format, rate and channels wherever it reads or
// writes one.
Command bareSamples(const fs::path& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), path};
}

/// Makes one sound, in a scratch folder that lasts as long as the studio does.
class Studio {
public:
    Studio(const Recipe& recipe, fs::path folder) : _recipe(recipe), _folder(std::move(folder)) {
        fs::create_directories(_folder);
    }
    // A copy's destructor would delete the folder that the other still works in.
    Studio(const Studio&) = delete;
    ~Studio() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    void record(const fs::path& ogg) const {
        const bool hasScore = !_recipe.score.empty();
        Wave wave = hasScore ? playScore() : mixLayers();
        // Must follow playScore(), which writes the MIDI file. The length is taken before the
        // effects, so that their padding doesn't lengthen a loop.
        const double length = hasScore ? scoreLength(readFile(_midi)) : wave.length();
        for (const Line& effects : _recipe.effects) {
            wave.setPeak(kHeadroom);
            wave.save(_in);
            wave = runSox(effects.place, bareSamples(_in, wave.channels()), wave.channels(),
                          Command{"pad", "0", kRoomToRing} + words(effects.text));
        }
        if (_recipe.loops)
            wave.fold(_recipe.loopLength.value_or(length));
        else
            wave.trim();
        wave.setPeak(_recipe.level);
        wave.save(_in);
        run(sox() + bareSamples(_in, wave.channels()) + Command{"-t", "ogg", "-C", kOggQuality, ogg});
    }

private:
    Wave playScore() const {
        const fs::path abc = _folder / "tune.abc";
        std::string text;
        for (const Line& line : _recipe.score)
            text += line.text + '\n';
        writeFile(abc, text);
        checkComplaints(run({"abc2midi", abc, "-o", _midi}));
        run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(kSampleRate), "-T",
             "raw", "-O", "float", "-F", _out, HESTROW_SOUND_FONT, _midi});
        return Wave::load(_out, 2);
    }

    /// abc2midi tells of errors, yet claims success. Its warnings are mostly of uneven bars, which spoil only a loop.
    void checkComplaints(const std::string& output) const {
        std::istringstream lines(output);
        for (std::string complaint; std::getline(lines, complaint);) {
            if (!complaint.starts_with("Error") && !(complaint.starts_with("Warning") && _recipe.loops))
                continue;
            // As in "Error in line-char 6-8 : Unrecognized character".
            const auto colon = complaint.find(" : ");
            const auto digits = complaint.find_first_of("0123456789");
            // In the example stoul reads 6 and stops at the hyphen, so the blame falls on
            // score[5], as playScore() writes one line for each entry. Without a number before the
            // colon, or with one out of range, the whole recipe is blamed.
            const std::size_t line = digits < colon ? std::stoul(complaint.substr(digits)) : 0;
            const bool isKnown = line >= 1 && line <= _recipe.score.size();
            throw SourceError(isKnown ? _recipe.score[line - 1].place : _recipe.place,
                              colon == std::string::npos ? complaint : complaint.substr(colon + 3));
        }
    }

    Wave mixLayers() const {
        Wave wave(1);
        for (const Layer& layer : _recipe.layers) {
            const Wave part = runSox(layer.place, {"-r", std::to_string(kSampleRate), "-c", "1", "-n"}, 1, layer.synth);
            for (const double start : layer.starts)
                wave.mix(part, start);
        }
        return wave;
    }

    Wave runSox(const Place& place, const Command& input, int channels, const Command& effects) const {
        try {
            run(sox() + input + bareSamples(_out, channels) + effects);
        } catch (const std::runtime_error& error) {
            throw SourceError(place, error.what());
        }
        return Wave::load(_out, channels);
    }

    const Recipe& _recipe;
    fs::path _folder;
    // These paths are built from _folder, so they must stay declared after it.
    fs::path _midi = _folder / "tune.mid";
    fs::path _in = _folder / "in.f32";
    fs::path _out = _folder / "out.f32";
};

} // namespace

void addSounds(const fs::path& folder, Oven& oven, Report& report) {
    const auto addRecipe = [&](const Recipe& recipe) {
        // Each place gets a folder of its own, so that one studio's clean-up spares the others'
        // files.
        const fs::path scratch = fs::absolute(oven.workFolder()) / fmt::format("sound-{}", hashOf(recipe.place.text()));
        // The job keeps a copy of the recipe, since the vector it comes from is gone after the
        // loop below.
        oven.add({recipe.place, recipe.names, hashOf(recipe.written),
                  [recipe, scratch](const fs::path& path) { Studio(recipe, scratch).record(fs::absolute(path)); }});
    };
    for (const char* ending : {".abc", ".sox"})
        for (const auto& path : filesBelow(folder, ending))
            report.attempt({path.string()}, [&] {
                for (const Recipe& recipe : readRecipes(path, report))
                    addRecipe(recipe);
            });
}

} // namespace bake
