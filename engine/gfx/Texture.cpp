#include "gfx/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Texture::Texture(const Bitmap& bitmap)
    : _width(bitmap.width()), _height(bitmap.height()),
      _opaque(std::ranges::all_of(bitmap.pixels(), [](Color pixel) { return pixel.a == 255; })) {
    glGenTextures(1, &_handle);
    setRepeating(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    bind(false);
}

Texture::~Texture() {
    glDeleteTextures(1, &_handle);
}

void Texture::setRepeating(bool repeating) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (shrunk && _smooth && !_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The oldest cards refuse it for sides that are no powers of two.
        _hasMipmaps = glGetError() == GL_NO_ERROR;
    }
    const int plain = _smooth ? GL_LINEAR : GL_NEAREST;
    const int filter = shrunk && _smooth && _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : plain;
    if (std::exchange(_filter, filter) != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    }
}

Picture Picture::whole(std::shared_ptr<Texture> texture, float pixelsPerPoint) {
    const Size pixels{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return {std::move(texture), Rect::of(pixels), {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint}};
}

Picture Picture::part(const Rect& points) const {
    if (size.isEmpty())
        return {};
    const float across = region.width / size.width;
    const float down = region.height / size.height;
    return {texture,
            {region.x + points.x * across, region.y + (size.height - points.top()) * down, points.width * across,
             points.height * down},
            points.size()};
}

} // namespace engine
