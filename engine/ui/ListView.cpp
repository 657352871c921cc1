/*
 * Stacks the rows inside the scroll view's content. Adding, removing and resizing all end in
 * arrange(), which sums the heights, places the rows downwards from that total and reports it as
 * the content's height.
 */
#include "ui/ListView.h"

namespace engine {

std::vector<Widget*> ListView::items() const {
    std::vector<Widget*> rows;
    for (Node* child : content()->children()) {
        if (auto* row = dynamic_cast<Widget*>(child))
            rows.push_back(row);
    }
    return rows;
}

void ListView::addItem(Widget* item) {
    content()->addChild(item);
    arrange();
}

void ListView::removeItem(Widget* item) {
    if (item && item->parent() == content())
        item->removeFromParent();
    arrange();
}

void ListView::setSize(Size size) {
    ScrollView::setSize(size);
    arrange();
}

void ListView::arrange() {
    const std::vector<Widget*> rows = items();
    // Starting at minus one gap cancels the one after the last row: heights 30 and 50 with gap 10
    // give -10 + 40 + 60 = 90.
    float total = -_gap;
    for (const Widget* row : rows)
        total += row->bounds().height + _gap;

    float top = total;
    for (Widget* row : rows) {
        const Rect box = row->bounds();
        // Shifts the row by the distance between the wanted centre and that of its bounds, so its
        // anchor does not matter.
        row->setPosition(row->position() + Vec2{width() / 2, top - box.height / 2} - box.center());
        top -= box.height + _gap;
    }
    setContentHeight(rows.empty() ? 0 : total);
}

} // namespace engine
