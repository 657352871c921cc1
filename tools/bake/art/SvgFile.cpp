/*
 * Parses SVG sources, refuses those that are not well-formed, and indexes their elements by id and
 * their style sheets. SvgFile keeps source text and parsed tree together, so that any node can be
 * traced back to its line. Definitions only point into the files added to them, while referencesOf
 * yields the ids that are looked up there.
 */
#include "art/SvgFile.h"

namespace bake {
namespace {

// Skips quotes and the # before an id and stops at the closing quote, space or bracket:
// `url('#a')` yields "a". An unclosed one runs to the end of the text.
void addUrls(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view kOpening = "url(";
    for (auto at = text.find(kOpening); at != std::string_view::npos; at = text.find(kOpening, at + 1)) {
        const auto start = text.find_first_not_of(" '\"#", at + kOpening.size());
        if (start != std::string_view::npos)
            ids.emplace_back(text.substr(start, text.find_first_of(" '\")", start) - start));
    }
}

} // namespace

std::vector<std::string> referencesOf(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        // The whole value counts as an id, with or without #, so a link to anything else is later
        // reported as an unknown id.
        if (name == "href" || name == "xlink:href")
            ids.emplace_back(value.substr(value.starts_with('#') ? 1 : 0));
        else
            addUrls(value, ids);
    }
    // A style sheet keeps its references in its text rather than in attributes.
    if (std::string_view(element.name()) == "style")
        for (const pugi::xml_node text : element.children())
            addUrls(text.value(), ids);
    return ids;
}

SvgFile::SvgFile(const fs::path& path) : _source(path) {
    // White space between elements is kept because it can show within text, and comments are kept
    // so that they can be checked.
    const auto options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments;
    // With the encoding fixed to UTF-8 nothing is converted, so the parser's offsets are byte
    // positions in the source text.
    const auto result = _document.load_buffer(text().data(), text().size(), options, pugi::encoding_utf8);
    if (!result)
        throw SourceError(_source.placeAt(result.offset), fmt::format("malformed XML: {}", result.description()));
    // Starts at the document, not the root element, so comments outside the root are checked as
    // well.
    eachElement(_document, [this](pugi::xml_node element) { checkWellFormed(element); });
}

// The parser forgives these two, but an SVG editor would not.
void SvgFile::checkWellFormed(pugi::xml_node element) const {
    // Lookup by name finds the first attribute, so a second one of the same name differs from what
    // is found.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (element.attribute(attribute.name()) != attribute)
            throw SourceError(placeOf(element), fmt::format("malformed XML: \"{}\" is given twice", attribute.name()));
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_comment && std::string_view(child.value()).find("--") != std::string_view::npos)
            throw SourceError(placeOf(child), "malformed XML: a comment may not hold \"--\"");
}

void Definitions::add(const SvgFile& file, Report& report) {
    eachElement(file.root(), [&](pugi::xml_node element) {
        if (std::string_view(element.name()) == "style")
            styles.push_back({element, &file});
        if (const auto id = element.attribute("id")) {
            // The first definition of an id stays and later ones are only reported, so the order
            // in which files are added matters.
            const auto [first, isNew] = byId.emplace(id.value(), Entry{element, &file});
            if (!isNew)
                report.error(file.placeOf(element), "the id \"{}\" is also defined at {}", id.value(),
                             first->second.file->placeOf(first->second.element).text());
        }
    });
}

} // namespace bake
