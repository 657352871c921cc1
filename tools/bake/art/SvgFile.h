#pragma once

#include "core/Files.h"

#include <pugixml.hpp>

#include <map>

namespace bake {

/// Calls `visit` for `root` and each element below it, in the order written.
template <typename Visit>
void eachElement(pugi::xml_node root, const Visit& visit) {
    visit(root);
    for (const pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
            eachElement(child, visit);
}

/// The ids that an element itself points to, with `href` or `url()`.
std::vector<std::string> referencesOf(pugi::xml_node element);

/// One parsed SVG source: a sheet, or a file of the kit.
class SvgFile {
public:
    /// Throws if the file is not well-formed.
    explicit SvgFile(const fs::path& path);

    const std::string& text() const { return _source.text(); }
    pugi::xml_node root() const { return _document.document_element(); }
    Place placeOf(pugi::xml_node node) const { return _source.placeAt(node.offset_debug()); }

private:
    void checkWellFormed(pugi::xml_node element) const;

    SourceText _source;
    pugi::xml_document _document;
};

/// What a set of files offers to pictures: elements by id, and style sheets. The files must outlive it.
struct Definitions {
    struct Entry {
        pugi::xml_node element;
        const SvgFile* file;
    };

    void add(const SvgFile& file, Report& report);

    std::map<std::string, Entry> byId;
    std::vector<Entry> styles;
};

} // namespace bake
