/*
 * Packs the pictures of an atlas onto one page and gives the oven two things: the finished frame
 * list, and a callback that draws the page. Packing needs only the sizes noted in the pantry; the
 * picture files are read in the callback. Slots are packed with their margins included, so the
 * frame list and the drawing must both add the same margin to a slot's corner.
 */
#include "data/Atlas.h"

#include "core/Shelves.h"

#include <optional>

namespace bake {
namespace {

constexpr int kMargin = 4; ///< transparent pixels on each side of a frame
constexpr int kWidthStep = 64;

struct Slot {
    std::string frame;
    std::string picture;
    Box box; ///< with its margins
};

struct Page {
    std::vector<Slot> slots;
    int width = 2 * kMargin;
    int height = 2 * kMargin;

    /// Its area, with a slight dislike of long strips.
    int cost() const { return width * height + kWidthStep * std::max(width, height); }
};

/// Puts each slot into the highest free box that holds it, and keeps what is left beside and below it.
std::optional<Page> fill(const std::vector<Slot>& slots, int width) {
    // A copy, so that each width tried starts from the same unplaced slots.
    Page page{slots};
    std::vector<Box> free{{width, kLargestTexture}};
    for (Slot& slot : page.slots) {
        Box& box = slot.box;
        Box* best = nullptr;
        for (Box& space : free)
            if (space.width >= box.width && space.height >= box.height && (!best || space.y < best->y))
                best = &space;
        if (!best)
            return std::nullopt;
        // Copied because `best` is overwritten next, and the push may then move the whole list. A
        // 30 x 20 box put into a space 64 wide at 0, 0 leaves the full width from y 20 down, and
        // 34 x 20 at x 30.
        const Box space = *best;
        box.x = space.x;
        box.y = space.y;
        *best = {space.width, space.height - box.height, space.x, space.y + box.height};
        free.push_back({space.width - box.width, box.height, space.x + box.width, space.y});
        page.width = std::max(page.width, box.x + box.width);
        page.height = std::max(page.height, box.y + box.height);
    }
    return page;
}

std::optional<Page> pack(std::vector<Slot> slots) {
    // Tall slots go first; equal heights keep the order of their frame names, so the same input
    // gives the same page.
    std::ranges::stable_sort(slots, std::greater(), [](const Slot& slot) { return slot.box.height; });
    std::optional<Page> best;
    // On equal cost the narrower page stays. 64 x 256 costs 32768 and 128 x 128 costs 24576, so
    // the square wins though the areas are equal.
    for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep)
        if (auto page = fill(slots, width); page && (!best || page->cost() < best->cost()))
            best = std::move(page);
    return best;
}

void draw(const Page& page, const Oven& oven, const fs::path& path) {
    Image image(page.width, page.height);
    for (const Slot& slot : page.slots)
        image.draw(Image::fromPng(oven.pathOf(slot.picture)), slot.box.x + kMargin, slot.box.y + kMargin);
    image.savePng(path);
}

} // namespace

void addAtlas(const Place& place, const std::vector<std::string>& names, const Frames& frames, const Pantry& pantry,
              bool shrinkable) {
    std::vector<Slot> slots;
    for (const auto& [frame, name] : frames) {
        const BakedPicture& picture = pantry.pictures.at(name);
        // A single unsound picture drops the whole atlas before anything reaches the oven.
        if (!picture.isSound)
            return;
        slots.push_back({frame, name, {picture.width + 2 * kMargin, picture.height + 2 * kMargin}});
    }
    const auto page = pack(slots);
    if (!page)
        throw SourceError(place, fmt::format("the pictures don't fit a page of {0} x {0} pixels", kLargestTexture));

    Json list = Json::object();
    std::string ingredients;
    for (const auto& [frame, name, box] : page->slots) {
        const BakedPicture& picture = pantry.pictures.at(name);
        list.set(frame,
                 Json::object({{"rect", Json::list({box.x + kMargin, box.y + kMargin, picture.width, picture.height})},
                               {"pivot", Json::list({picture.pivot[0], picture.pivot[1]})}}));
        // Positions are hashed too, so a page whose pictures only moved gets another hash.
        ingredients += fmt::format("{} {} {}\n", picture.hash, box.x, box.y);
    }
    const std::string pageName = names.front() + ".png";
    Oven& oven = pantry.oven;
    Json frameList = Json::object({{"page", pageName}, {"frames", list}});
    if (shrinkable)
        frameList.set("shrinkable", true);
    oven.addFile(place, names, frameList.write());
    // The callback holds its own copy of the page but only a reference to the oven, which must
    // outlive it.
    oven.add(
        {place, {pageName}, hashOf(ingredients), [page, &oven](const fs::path& path) { draw(*page, oven, path); }});
}

} // namespace bake
