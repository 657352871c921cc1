#pragma once

#include "art/Kit.h"
#include "art/Picture.h"

#include <optional>

namespace bake {

/// An SVG file of pictures. It cuts each loose together with only those definitions that it reaches, so that a change
/// to one shape bakes no picture but those that show it.
class Sheet {
public:
    struct Entry {
        Picture english;
        std::optional<Picture> chinese;
    };

    Sheet(const fs::path& path, const Kit& kit, Report& report);

    std::vector<Entry> pictures() const;

private:
    /// All that one picture needs.
    struct Reach {
        std::vector<pugi::xml_node> definitions;
        bool hasWords = false;
        bool isWhole = true;
    };

    Entry cut(pugi::xml_node element) const;
    bool measure(pugi::xml_node element, Picture& picture) const;
    void follow(const Definitions::Entry& from, Reach& reach) const;
    const Definitions::Entry* find(const std::string& id) const;
    std::string join(pugi::xml_node element, const Reach& reach, std::string_view language) const;

    SvgFile _file;
    const Definitions& _kit;
    Report& _report;
    Definitions _own;
    std::vector<Definitions::Entry> _styles;
};

} // namespace bake
