/*
 * Turns the command line into the configuration that the app starts with, or into an exit code.
 * The size is checked while the parser runs, so a bad one ends in the same catch as an unknown
 * option. The language is settled last, once it is known whether one was given.
 */
#include "Options.h"

#include "System.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

using namespace engine;

namespace desktop {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr int kUsageError = 2;

int sideOf(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Text left over, as in "720p", fails the first test. An empty text or a number too big for an
    // int leaves side at 0, which is below the shortest.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, such as 1280x720, each from {} to {}", kShortestSide, kLongestSide));
    }
    return side;
}

void setSize(AppConfig& config, std::string_view text) {
    const size_t cross = text.find('x');
    // Without an x the whole text is read as the width and the height gets an empty text, which
    // sideOf refuses.
    config.width = sideOf(text.substr(0, cross));
    config.height = sideOf(cross == std::string_view::npos ? "" : text.substr(cross + 1));
}

} // namespace

std::variant<AppConfig, int> parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    AppConfig config;
    std::string language;

    CLI::App command("Hestrow: run a little doll shop. Play with the mouse or by touch; Escape goes back.", "hestrow");
    const auto onSize = [&](const std::string& text) { setSize(config, text); };
    command.add_option_function<std::string>("--size", onSize, "The window's size (1280x720)")->option_text("WxH");
    command.add_option("--lang", language, "English or Chinese (the system's language)")
        ->check(CLI::IsMember({"en", "zh"}))
        ->option_text("en|zh");
    command.add_option("--data-dir", config.dataFolder, "Where progress is saved (the user's data folder)")
        ->option_text("DIR");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help exits with 0; the parser's various error codes all become 2.
        return command.exit(error, out, err) == 0 ? 0 : kUsageError;
    }

    const bool isChinese = language.empty() ? systemSpeaksChinese() : language == "zh";
    config.language = isChinese ? Language::Chinese : Language::English;
    return config;
}

} // namespace desktop
