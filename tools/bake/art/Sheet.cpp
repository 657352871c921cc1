/*
 * Cuts each marked <svg> out of a sheet and turns it into one stand-alone document per language.
 * For each picture, measure checks the size and finds the pivot, follow gathers the definitions
 * reached from the picture and from the styles, and join copies it all into a new document that
 * simplify then reduces to one language. An error on the way clears Reach::isWhole, which leaves
 * the picture listed but with an empty document. The nodes gathered belong to the sheet's and the
 * kit's documents, so both must stay loaded while pictures are cut.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr auto kFile = "data-file";
constexpr auto kChineseFile = "data-file-zh";
constexpr auto kLanguage = "systemLanguage";

/// Leaves only what shows in `language`, and nothing that could change without changing the picture.
void simplify(pugi::xml_node element, std::string_view language) {
    // The choice of language is made here, so the attribute must not let the renderer choose again
    // by its own language.
    element.remove_attribute(kLanguage);
    // This is the picture itself. Its position on the sheet would push it out of the new view box,
    // and without it a picture can be moved about the sheet with no change to its document.
    if (element.attribute(kFile))
        for (const char* name : {"x", "y", kFile, kChineseFile})
            element.remove_attribute(name);
    const bool isSwitch = std::string_view(element.name()) == "switch";
    // At most one element child will be left, so a plain group draws the same.
    if (isSwitch)
        element.set_name("g");

    bool hasChosen = false;
    for (pugi::xml_node child = element.first_child(), next; child; child = next) {
        // Fetched first, because the child may be removed below.
        next = child.next_sibling();
        const auto spoken = child.attribute(kLanguage);
        // A prefix is enough, so "zh-CN" shows in "zh". An element without the attribute shows in
        // every language.
        const bool isForeign = spoken && !std::string_view(spoken.value()).starts_with(language);
        if (isForeign || hasChosen || child.type() == pugi::node_comment) {
            element.remove_child(child);
        } else if (child.type() == pugi::node_element) {
            simplify(child, language);
            // In a switch the first element that shows wins and all after it go. With a "zh" text
            // followed by an unmarked one, Chinese keeps the first, while English drops it and
            // keeps the second.
            hasChosen = isSwitch;
        }
    }
}

} // namespace

Sheet::Sheet(const fs::path& path, const Kit& kit, Report& report)
    : _file(path), _kit(kit.definitions()), _report(report), _styles(_kit.styles) {
    _own.add(_file, report);
    // The sheet's styles come after the kit's, so that they win between rules of equal weight.
    _styles.insert(_styles.end(), _own.styles.begin(), _own.styles.end());
}

std::vector<Sheet::Entry> Sheet::pictures() const {
    std::vector<Entry> entries;
    eachElement(_file.root(), [&](pugi::xml_node element) {
        if (!element.attribute(kFile))
            return;
        // The root fails this test too, since its parent is the document.
        if (element.parent() == _file.root() && std::string_view(element.name()) == "svg")
            entries.push_back(cut(element));
        else
            _report.error(_file.placeOf(element), "a picture must be an <svg> directly below the sheet's root");
    });
    return entries;
}

Sheet::Entry Sheet::cut(pugi::xml_node element) const {
    Entry entry;
    Picture& english = entry.english;
    english.place = _file.placeOf(element);
    english.names = words(element.attribute(kFile).value());
    if (english.names.empty())
        _report.error(english.place, "\"{}\" names no file", kFile);

    Reach reach;
    // The search goes on after a bad size, so that missing ids are reported in the same run.
    reach.isWhole = measure(element, english);
    follow({element, &_file}, reach);
    // Every style goes into every picture, so what the styles refer to must come along as well.
    for (const auto& style : _styles)
        follow(style, reach);
    english.svg = join(element, reach, "en");

    // A twin is made if it is named, or if anything reached depends on language. Without a name of
    // its own it gets one from each English name. It is copied after measuring and so shares
    // place, size and pivot.
    if (const auto twin = element.attribute(kChineseFile); twin || reach.hasWords) {
        Picture chinese = english;
        chinese.svg = join(element, reach, "zh");
        chinese.names = words(twin.value());
        if (chinese.names.empty())
            std::transform(english.names.begin(), english.names.end(), std::back_inserter(chinese.names),
                           chineseTwinOf);
        entry.chinese = std::move(chinese);
    }
    return entry;
}

bool Sheet::measure(pugi::xml_node element, Picture& picture) const {
    constexpr double kLargest = 1.0 * kLargestTexture / kPixelsPerPoint;
    const double width = element.attribute("width").as_double();
    const double height = element.attribute("height").as_double();
    // Written as a negation so that NaN is refused too. The limit is 4096 / 2 = 2048 points.
    if (!(width > 0 && height > 0 && width <= kLargest && height <= kLargest)) {
        _report.error(picture.place, "a picture needs a width and a height, of at most {} points", kLargest);
        return false;
    }
    picture.width = width;
    picture.height = height;

    std::string viewBox = element.attribute("viewBox").as_string("0 0 1 1");
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    double left = 0, top = 0, across = 0, down = 0;
    if (!(std::istringstream(viewBox) >> left >> top >> across >> down) || across <= 0 || down <= 0) {
        _report.error(picture.place, "a viewBox is four numbers: left, top, width and height");
        return false;
    }
    // With a view box that starts at zero, or none at all, the pivot stays at the centre.
    if (left != 0 || top != 0) {
        // A view box of other proportions than the picture is centred in it, unless told to stretch.
        const bool stretches = std::string_view(element.attribute("preserveAspectRatio").value()) == "none";
        const double fit = std::min(width / across, height / down);
        // The pivot is where the view box's origin falls within the picture. For 100 by 50 points
        // and the view box "-20 -80 100 100", fit is 0.5 and the picture spans 200 by 100 units,
        // so the pivot is 0.5 - 30 / 200 = 0.35 and 0.5 - 30 / 100 = 0.2, counted from the bottom.
        picture.pivot = {0.5 - (left + across / 2) / (stretches ? across : width / fit),
                         0.5 + (top + down / 2) / (stretches ? down : height / fit)};
    }
    return true;
}

void Sheet::follow(const Definitions::Entry& from, Reach& reach) const {
    eachElement(from.element, [&](pugi::xml_node element) {
        reach.hasWords = reach.hasWords || element.attribute(kLanguage);
        for (const auto& id : referencesOf(element)) {
            const auto* target = find(id);
            if (!target) {
                // The error is placed in the file of the referring element, which may be one of
                // the kit's.
                _report.error(from.file->placeOf(element), "nothing has the id \"{}\"", id);
                reach.isWhole = false;
            } else if (std::ranges::count(reach.definitions, target->element) == 0) {
                // Noted before its own references are followed, so that definitions that refer to
                // each other in a circle come to an end.
                reach.definitions.push_back(target->element);
                follow(*target, reach);
            }
        }
    });
}

const Definitions::Entry* Sheet::find(const std::string& id) const {
    // The sheet is asked first, so its ids shadow those of the kit.
    for (const Definitions* definitions : {&_own, &_kit})
        if (const auto found = definitions->byId.find(id); found != definitions->byId.end())
            return &found->second;
    return nullptr;
}

std::string Sheet::join(pugi::xml_node element, const Reach& reach, std::string_view language) const {
    if (!reach.isWhole)
        return {};
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    const auto viewBox =
        fmt::format("0 0 {} {}", element.attribute("width").as_double(), element.attribute("height").as_double());
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("viewBox") = viewBox.c_str();
    // Lets the document fill its whole pixel size even where rounding shifts the proportions, as
    // when 10.3 points become 21 pixels.
    root.append_attribute("preserveAspectRatio") = "none";
    for (const auto& style : _styles)
        root.append_copy(style.element);
    root.append_copy(element);

    // The first of two equal ids counts, and a shape of the kit may hold one that the sheet shadows.
    pugi::xml_node definitions = root.append_child("defs");
    // The document a node belongs to tells sheet from kit. The sheet's definitions go in front, in
    // whatever order they were found.
    for (const pugi::xml_node definition : reach.definitions)
        if (definition.root() == element.root())
            definitions.prepend_copy(definition);
        else
            definitions.append_copy(definition);
    // Runs after the joining, so that the copied definitions are reduced to the language as well.
    simplify(root, language);

    std::ostringstream text;
    // Raw format adds no indentation, which could show up as spaces within text.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace bake
