/*
 * Renders the chosen pictures of one sheet side by side into a single PNG. Pictures are filtered
 * first, then a Page works out their cells at a scale that is lowered until the page fits, a
 * backdrop with patches and labels is drawn as one SVG, and the pictures are laid over it in
 * parallel. Pictures and cells share an index throughout, so neither list may be reordered alone.
 */
#include "art/Preview.h"

#include "art/Sheet.h"
#include "core/Parallel.h"
#include "core/Shelves.h"

namespace bake {
namespace {

constexpr int kSide = 2000;
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kLetterWidth = 7;
constexpr double kSmallestScale = 0.6;

std::vector<Picture> choose(const Sheet& sheet, const PreviewOptions& options) {
    // An empty `only` is found in every name and so keeps all pictures.
    const auto isWanted = [&](const std::string& name) { return name.find(options.only) != std::string::npos; };
    std::vector<Picture> pictures;
    for (auto& [english, chinese] : sheet.pictures()) {
        // A picture without a Chinese twin is shown in English, and the filter looks at the
        // English names in either case.
        Picture& shown = options.language == "zh" && chinese ? *chinese : english;
        // Broken pictures have an empty document and are left out. Whatever passes has at least
        // one name, which labelOf relies on.
        if (!shown.svg.empty() && std::ranges::any_of(english.names, isWanted))
            pictures.push_back(std::move(shown));
    }
    return pictures;
}

std::string labelOf(const Picture& picture) {
    return fs::path(picture.names.front()).stem().string();
}

/// Where everything goes at one scale.
struct Page {
    Page(const std::vector<Picture>& pictures, double scale) : scale(scale) {
        for (const Picture& picture : pictures) {
            // A cell is as wide as the wider of picture and estimated label: ten letters ask for
            // 70 pixels, even if the picture takes only 40.
            const int labelWidth = static_cast<int>(labelOf(picture).size()) * kLetterWidth;
            cells.push_back({std::max(Picture::pixels(picture.width, scale), labelWidth),
                             Picture::pixels(picture.height, scale) + kLabelHeight});
        }
        // Gives the cells their positions, which backdrop and preview read later.
        whole = shelve(cells, kSide, kGap);
    }

    double scale;
    std::vector<Box> cells;
    Box whole;
};

/// A grey ground with the names, and a paler patch that shows each picture's extent.
Image backdrop(const std::vector<Picture>& pictures, const Page& page) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-size="12"
        font-family="Quicksand" font-weight="700"><rect width="{0}" height="{1}" fill="#B4B8C0"/>)",
                                  page.whole.width, page.whole.height);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Box& cell = page.cells[index];
        // The patch leaves out the label strip at the foot of the cell: a cell 98 high at y = 0
        // has a patch of 80 and its text baseline at 94. CDATA lets a label hold & or < unescaped.
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#CDD0D6"/>
            <text x="{0}" y="{4}" fill="#223"><![CDATA[{5}]]></text>)",
                           cell.x, cell.y, Picture::pixels(pictures[index].width, page.scale),
                           cell.height - kLabelHeight, cell.y + cell.height - 4, labelOf(pictures[index]));
    }
    return Image::fromSvg(svg + "</svg>", page.whole.width, page.whole.height);
}

} // namespace

void preview(const fs::path& sheet, const fs::path& kitFolder, const fs::path& out, const PreviewOptions& options,
             Report& report) {
    // The sheet refers to the kit's definitions, so the kit must outlive it. The pictures are
    // documents of their own and may outlive both.
    const Kit kit(kitFolder, report);
    const auto pictures = choose(Sheet(sheet, kit, report), options);
    if (pictures.empty())
        throw std::runtime_error("there is no picture to show");

    Page page(pictures, options.only.empty() ? kPixelsPerPoint : 2 * kPixelsPerPoint);
    // Shrinks in steps of 5% until the page fits. From scale 2 it gives up after 24 steps, at
    // about 0.58, and then accepts a page larger than kSide.
    while (std::max(page.whole.width, page.whole.height) > kSide && page.scale > kSmallestScale)
        page = Page(pictures, page.scale * 0.95);

    Image image = backdrop(pictures, page);
    // The workers share the image without a lock, because each draws only within its own cell.
    inParallel(pictures.size(), [&](std::size_t index) {
        const Box& cell = page.cells[index];
        report.attempt(pictures[index].place, [&] { image.draw(pictures[index].render(page.scale), cell.x, cell.y); });
    });
    image.savePng(out);
}

} // namespace bake
