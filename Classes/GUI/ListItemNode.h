#pragma once

#include "Engine.h"
#include "Entity/UnlockMode.h"

/// A cell of any size for a list of items: the item's picture, its lock, a "new" mark, a selection frame and a count.
class ListItemNode : public engine::Widget {
public:
    struct Cell {
        std::string picture;
        engine::Size size;
        UNLOCK_MODE lock = UNLOCK_FREE;
        bool isNew = false;
        bool isSelected = false;
        /// Shown when above 0.
        int count = 0;
        bool showsBackground = true;
        bool showsShadow = false;
    };

    /// Without `onTap` the cell is not clickable.
    explicit ListItemNode(Cell cell, std::function<void()> onTap = {})
        : _cell(std::move(cell)), _onTap(std::move(onTap)) {}
    bool init() override;
    void refresh();

private:
    void createUI();
    void onClicked();
    /// Places a part at shares of the cell's size; a `width` above 0 scales it to that share of the cell's.
    void place(std::string_view name, engine::Vec2 at, bool visible, float width = 0);

    Cell _cell;
    std::function<void()> _onTap;
    engine::Widget* _panel = nullptr;
};
