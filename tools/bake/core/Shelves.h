#pragma once

#include <algorithm>
#include <vector>

namespace bake {

/// A rectangle with y down.
struct Box {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

/// Places the boxes in their order in rows of at most `width`, with `gap` between and around them. Returns the whole.
inline Box shelve(std::vector<Box>& boxes, int width, int gap) {
    Box whole{gap, gap};
    int x = gap;
    int y = gap;
    for (Box& box : boxes) {
        if (x > gap && x + box.width + gap > width) {
            x = gap;
            y = whole.height;
        }
        box.x = x;
        box.y = y;
        x += box.width + gap;
        whole.width = std::max(whole.width, x);
        whole.height = std::max(whole.height, y + box.height + gap);
    }
    return whole;
}

} // namespace bake
