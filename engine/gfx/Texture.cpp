/*
 * Holds a GL texture, chooses its filters and describes parts of it as pictures. Renderer calls
 * ensureMipmaps for what a pass draws shrunk, then bind for each textured batch. Drawing into the
 * texture clears the mipmap flag, so they are made again before their next use.
 */
#include "gfx/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(int width, int height, const void* pixels, bool opaque)
    : _width(width), _height(height), _opaque(opaque) {
    glGenTextures(1, &_handle);
    setRepeating(false);
    // Before the pixels: with the default filter, the driver would set room aside for mipmaps.
    bind(false);
    const GLint format = opaque ? GL_RGB : GL_RGBA;
    // Rows come packed, which for opaque pixels is not always a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &_handle);
}

void Texture::setRepeating(bool repeating) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::ensureMipmaps() {
    // A texture that is not smooth needs none, since bind would pass them over.
    if (_hasMipmaps || !_smooth)
        return;
    glBindTexture(GL_TEXTURE_2D, _handle);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The oldest cards refuse it for sides that are no powers of two.
    _hasMipmaps = glGetError() == GL_NO_ERROR;
}

void Texture::bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    const int plain = _smooth ? GL_LINEAR : GL_NEAREST;
    const int filter = shrunk && _smooth && _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : plain;
    // The filter starts at 0, which is neither choice, so the first bind sets both. Magnifying
    // cannot use mipmaps and takes the plain filter.
    if (std::exchange(_filter, filter) != filter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    }
}

Picture Picture::whole(std::shared_ptr<Texture> texture, float pixelsPerPoint) {
    const Size pixels{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Taken before the return, whose first element moves the texture away.
    const Coverage coverage = texture->coverage().of(Rect::of(pixels));
    return {std::move(texture),
            Rect::of(pixels),
            {pixels.width / pixelsPerPoint, pixels.height / pixelsPerPoint},
            {0.5f, 0.5f},
            coverage};
}

Picture Picture::part(const Rect& points) const {
    if (size.isEmpty())
        return {};
    const float across = region.width / size.width;
    const float down = region.height / size.height;
    // Points count up from the bottom, the region's pixels down from the top. In a picture of 100
    // by 50 points with a region of 200 by 100 pixels at 0, 0, the part {10, 5, 20, 10} has its
    // top at 15, and so gives {20, 70, 40, 20}.
    const Rect partRegion{region.x + points.x * across, region.y + (size.height - points.top()) * down,
                          points.width * across, points.height * down};
    return {texture, partRegion, points.size(), pivot, coverage.clippedTo(partRegion)};
}

} // namespace engine
