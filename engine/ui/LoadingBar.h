#pragma once

#include "ui/Image.h"

namespace engine {

/// An image of which only a share, from the left, is shown.
class LoadingBar : public Image {
public:
    float percent() const { return _percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    Widget* copy() const override { return copyOf(*this); }
    void draw(const Brush& brush) override;

private:
    float _percent = 100;
};

} // namespace engine
