#pragma once

#include "anim/Timeline.h"
#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace engine {

/// A widget that shows a picture, anchored at its centre. It takes the size of its picture until it is given a size of
/// its own, to which it then stretches every picture.
class Image : public Widget, public PictureHolder {
public:
    /// A picture file, or a frame of a loaded sheet; the empty name shows nothing.
    explicit Image(const std::string& picture = "");

    const std::string& pictureName() const { return _pictureName; }
    void setPicture(const std::string& name) final;

    void setSize(Size size) override;
    /// Switched off, the image goes back to the size it was given, or keeps the one it has if it was given none.
    void setUsesPictureSize(bool uses);

    /// The size that it takes while its picture is missing, so that it can still be touched and play goes on.
    void setSizeOfMissing(Size size) { _sizeOfMissing = size; }

    void setSlice(const Slice& slice) { _slice = slice; }
    /// Shows as much of the picture as fits the scaled box, in place of stretching it. The point at these shares of the
    /// picture lies at the same shares of the box. A picture that is too small is enlarged evenly.
    void setCrop(Vec2 shares) { _crop = shares; }

protected:
    Widget* copy() const override { return copyOf(*this); }
    void draw(const Brush& brush) override;
    const Picture& picture() const { return _picture; }

private:
    Picture cropped() const;

    std::string _pictureName;
    Picture _picture;
    Slice _slice;
    std::optional<Vec2> _crop;
    std::optional<Size> _ownSize;
    Size _sizeOfMissing{100, 100};
    bool _usesPictureSize = true;
};

/// An image that takes touches from the start.
class Button : public Image {
public:
    explicit Button(const std::string& picture = "") : Image(picture) { setTouchEnabled(true); }

protected:
    Widget* copy() const override { return copyOf(*this); }
};

} // namespace engine
