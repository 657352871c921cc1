/*
 * Lays out the pictures of an SVG sheet afresh by editing its text in place instead of writing the
 * parsed document back. The parsed nodes supply the sizes and the offsets of the tags, the shelves
 * supply the positions, and only the start tags concerned are rewritten.
 */
#include "art/Arrange.h"

#include "art/SvgFile.h"
#include "core/Shelves.h"

#include <cmath>
#include <regex>

namespace bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 20;

using Attributes = std::vector<std::pair<std::string, std::string>>;

/// Edits the start tag of `element` in `text`. New attributes go before `width`, or else last.
void setAttributes(std::string& text, pugi::xml_node element, const Attributes& attributes) {
    const auto start = static_cast<std::size_t>(element.offset_debug());
    // The tag runs from the element's name up to, but not including, the closing slash or bracket.
    // For svg width="5"/> that is 13 characters, ending with the quote, so text appended to it
    // stays inside the tag.
    const auto length = text.find_last_not_of('/', text.find('>', start) - 1) + 1 - start;
    std::string tag = text.substr(start, length);
    const auto find = [&](const std::string& name) {
        std::smatch match;
        // The space before the name keeps x from matching the end of a longer name such as rx. It
        // lies outside the group, so a replacement leaves it standing.
        std::regex_search(tag, match, std::regex(R"(\s()" + name + R"(\s*=\s*("[^"]*"|'[^']*')))"));
        return match;
    };
    for (const auto& [name, value] : attributes) {
        const auto written = fmt::format("{}=\"{}\"", name, value);
        if (const auto old = find(name); !old.empty())
            tag.replace(old.position(1), old.length(1), written);
        else if (const auto width = find("width"); !width.empty() && name != "height")
            tag.insert(width.position(1), written + " ");
        else
            tag += " " + written;
    }
    text.replace(start, length, tag);
}

} // namespace

void arrange(const fs::path& sheet) {
    const SvgFile file(sheet);
    std::vector<pugi::xml_node> pictures;
    std::vector<Box> boxes;
    for (const pugi::xml_node picture : file.root().children("svg")) {
        const auto length = [&](const char* name) {
            // Rounded up, so that a picture 10.2 wide gets a box of 11 and never sticks out of it.
            return static_cast<int>(std::ceil(picture.attribute(name).as_double()));
        };
        pictures.push_back(picture);
        boxes.push_back({length("width"), length("height")});
    }
    if (pictures.empty())
        return;
    // This also fills in the x and y of each box, which are read below.
    const Box whole = shelve(boxes, kSheetWidth, kGap);

    // From the end, so that the offsets of what is still to edit hold.
    std::string text = file.text();
    for (auto index = pictures.size(); index-- > 0;)
        setAttributes(text, pictures[index],
                      {{"x", fmt::to_string(boxes[index].x)}, {"y", fmt::to_string(boxes[index].y)}});
    Attributes size{{"width", fmt::to_string(whole.width)}, {"height", fmt::to_string(whole.height)}};
    if (file.root().attribute("viewBox"))
        size.emplace_back("viewBox", fmt::format("0 0 {} {}", whole.width, whole.height));
    // The sheet's own tag stands before all its pictures, so it has to be edited last.
    setAttributes(text, file.root(), size);
    writeFile(sheet, text);
}

} // namespace bake
