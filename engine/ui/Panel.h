#pragma once

#include "ui/Widget.h"

namespace engine {

/// A box that groups widgets, anchored at its lower left corner. It may have a background and cut off its children.
class Panel : public Widget {
public:
    explicit Panel(Size size = {}) { Node::setSize(size); }

    void setBackground(Color color) { _background = color; }
    void setClipsChildren(bool clips) { _clips = clips; }

protected:
    Widget* copy() const override { return copyOf(*this); }
    bool clipsChildren() const override { return _clips; }
    void draw(const Brush& brush) override;

private:
    Color _background = kTransparent;
    bool _clips = false;
};

} // namespace engine
