#pragma once

#include "ui/ScrollView.h"

namespace engine {

/// A scroll view that stacks its rows from the top down, each centred.
class ListView : public ScrollView {
public:
    /// `gap` lies between the rows.
    explicit ListView(float gap = 0) : _gap(gap) {}

    std::vector<Widget*> items() const;
    void addItem(Widget* item);
    /// Like any removed node, the row lives to the end of the step.
    void removeItem(Widget* item);

    void setSize(Size size) override;

protected:
    Widget* copy() const override { return copyOf(*this); }

private:
    void arrange();

    float _gap;
};

} // namespace engine
