/*
 * Parses the command line and runs one of three jobs: previewing a sheet, arranging sheets, or
 * baking the content when neither is asked for. The jobs run inside report.attempt, so that what
 * they throw ends up in the report, which is printed once at the end and decides the exit code.
 */
#include "Bake.h"
#include "art/Arrange.h"
#include "art/Preview.h"

#include <CLI/CLI.hpp>

using namespace bake;

namespace {

/// The kit of the art folder that holds `sheet`, or else that of the content folder.
fs::path kitFor(const fs::path& sheet, const fs::path& content) {
    // Made absolute so that a relative path has parents to climb; the nearest kit wins, and the
    // root itself isn't tried. For /w/art/ui/s.svg this looks for /w/art/ui/kit, /w/art/kit and
    // /w/kit.
    for (auto folder = fs::absolute(sheet).parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "kit"))
            return fs::proximate(folder / "kit");
    return content / "art" / "kit";
}

} // namespace

int main(int argc, char** argv) {
    Folders folders;
    PreviewOptions options;
    std::vector<std::string> previewFiles;
    std::vector<std::string> sheetsToArrange;

    CLI::App app("Bakes Hestrow's content into the files that the game opens. See docs/CONTENT.md.");
    app.add_option("--content", folders.content, "The sources")->capture_default_str();
    app.add_option("--res", folders.res, "Where the baked files go")->capture_default_str();
    app.add_option("--work", folders.work, "Where parts and the record of past runs are kept")->capture_default_str();
    // The option demands two values, so a previewFiles that isn't empty holds at least the sheet
    // and the target.
    auto* previewing = app.add_option("--preview", previewFiles, "Draw the pictures of a sheet, and bake nothing")
                           ->expected(2)
                           ->option_text("SHEET.svg OUT.png");
    app.add_option("--lang", options.language, "The preview's language")
        ->check(CLI::IsMember({"en", "zh"}))
        ->needs(previewing);
    app.add_option("--only", options.only, "Preview, larger, the pictures with this in their name")->needs(previewing);
    app.add_option("--arrange", sheetsToArrange, "Move each sheet's pictures apart, and bake nothing")
        ->option_text("SHEET.svg...")
        ->excludes(previewing);
    // The macro returns from main by itself after --help or a parsing error.
    CLI11_PARSE(app, argc, argv);

    Report report;
    if (!previewFiles.empty()) {
        const std::string& sheet = previewFiles[0];
        report.attempt({sheet},
                       [&] { preview(sheet, kitFor(sheet, folders.content), previewFiles[1], options, report); });
    } else if (!sheetsToArrange.empty()) {
        // One attempt for each sheet, so a failure doesn't keep the next from being arranged.
        for (const auto& sheet : sheetsToArrange)
            report.attempt({sheet}, [&] { arrange(sheet); });
    } else {
        report.attempt({folders.content.string()}, [&] {
            if (!fs::is_directory(folders.content))
                throw std::runtime_error("there is no such folder");
            if (const int count = bakeContent(folders, report); count > 0)
                fmt::print("Baked {} file{}\n", count, count == 1 ? "" : "s");
        });
    }
    report.print();
    return report.count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
