/*
 * Shows a picture either at its natural size or stretched to a given one. The setters for picture
 * and size both end in setUsesPictureSize(), which alone decides the node's size; draw() passes
 * the whole picture or its cropped part on to be sliced.
 */
#include "ui/Image.h"

#include "gfx/Pictures.h"
#include "gfx/Renderer.h"

#include <algorithm>

namespace engine {

Image::Image(const std::string& picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
}

void Image::setPicture(const std::string& name) {
    if (name == _pictureName)
        return;
    _picture = pictures().get(name);
    _pictureName = name;
    // Called with the unchanged flag to fit the node to the new picture.
    setUsesPictureSize(_usesPictureSize);
}

void Image::setSize(Size size) {
    _ownSize = size;
    setUsesPictureSize(false);
}

void Image::setUsesPictureSize(bool uses) {
    const Size natural = _picture.size.isEmpty() && !_pictureName.empty() ? _sizeOfMissing : _picture.size;
    _usesPictureSize = uses;
    Node::setSize(uses ? natural : _ownSize.value_or(size()));
}

Picture Image::cropped() const {
    const Size whole = _picture.size;
    const Size box{std::abs(scaledSize().width), std::abs(scaledSize().height)};
    if (whole.isEmpty())
        return {};
    // A 100 x 50 picture in a 200 x 50 box is enlarged by 2, so a part of 100 x 25 is cut out and
    // fills the box undistorted.
    const float enlargement = std::max({1.0f, box.width / whole.width, box.height / whole.height});
    const Size shown{box.width / enlargement, box.height / enlargement};
    const Vec2 corner = whole.at(*_crop) - shown.at(*_crop);
    return _picture.part({corner.x, corner.y, shown.width, shown.height});
}

void Image::draw(const Brush& brush) {
    drawSliced(_crop ? cropped() : _picture, _slice, size(), brush);
}

} // namespace engine
